// The promotion pictures' search: from the counter, the next listed app that is not
// installed; at the end of the list it wraps to the start, and when every app met since the
// last wrap was installed it shows the first app. One call, one step.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

// One promotion picture: a UI sprite, its tint and the name of the app it shows.
struct PromotionPicture {
    std::string sprite;
    glm::vec4 color{1};
    std::string name;
};

class PromotionCycle {
public:
    // Moves `counter` (the next index to try) and `crossCheck` (installed apps met since
    // the last wrap) on and returns the index of the picture to show; -1 for an empty list.
    static int Next(int& counter, int& crossCheck, const std::vector<std::string>& packages,
                    const std::function<bool(const std::string&)>& isInstalled);
    // The index of the picture on show: counter - 1, or 0 when the counter is 0; clamped to
    // the list (-1 for an empty list).
    static int Shown(int counter, int listSize);
    // Asks the platform whether `packageId` is installed; a failed question logs
    // "exception" and its message and counts as not installed.
    static bool IsAppInstalled(const std::string& packageId);
    // Shows picture `index` of `pictures` in `image`, and its app's name in `name` where
    // there is a label for it (nothing for an index off the list).
    static void ShowPicture(rv::ui::Image* image, const std::vector<PromotionPicture>& pictures, int index,
                            rv::ui::Text* name = nullptr);
    // Opens `links[index]` through the platform's URL policy; an index off the list logs.
    static void OpenLink(const std::vector<std::string>& links, int index, const char* who);
};

}  // namespace game
