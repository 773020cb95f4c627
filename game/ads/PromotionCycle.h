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
}

namespace game {

// One promotion picture: a UI sprite and its tint.
struct PromotionPicture {
    std::string sprite;
    glm::vec4 color{1};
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
    // Shows picture `index` of `pictures` in `image` (nothing for an index off the list).
    static void ShowPicture(rv::ui::Image* image, const std::vector<PromotionPicture>& pictures, int index);
    // Opens `links[index]` through the platform's URL policy; an index off the list logs.
    static void OpenLink(const std::vector<std::string>& links, int index, const char* who);
};

}  // namespace game
