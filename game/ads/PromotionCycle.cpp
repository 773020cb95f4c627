/*
 * Picks, shows and opens promotions for callers that own the counters. Next leaves the counter one
 * past the index it returns, which lets Shown work that index out again later for OpenLink. An
 * index of -1, from an empty list, passes through ShowPicture and OpenLink without showing or
 * opening anything.
 */
#include "game/ads/PromotionCycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/InstalledApps.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

int PromotionCycle::Next(int& counter, int& crossCheck, const std::vector<std::string>& packages,
                         const std::function<bool(const std::string&)>& isInstalled) {
    const int n = static_cast<int>(packages.size());
    if (n == 0) return -1;
    // A counter from an earlier, longer list starts over rather than reading past the end.
    if (counter < 0 || counter > n) counter = 0;
    // At most two passes: the first reaches the end, the second either finds an app or
    // counts every one as installed.
    for (int steps = 0; steps <= 2 * n + 1; ++steps) {
        if (counter < n) {
            // With three packages, the first two installed and both counters at 0, this returns 2
            // and leaves counter at 3 and crossCheck at 2. The next call wraps, since 2 is not 3,
            // and finds package 2 again.
            if (!isInstalled(packages[static_cast<size_t>(counter)])) return counter++;
            ++crossCheck;
            ++counter;
            continue;
        }
        // Starting from a cleared count, only a full pass from index 0 can reach n; one begun at
        // index 1 of 3 meets at most 2 installed apps and goes round again.
        const bool allInstalled = crossCheck == n;
        counter = 0;
        crossCheck = 0;
        if (allInstalled) return 0;
    }
    return 0;
}

int PromotionCycle::Shown(int counter, int listSize) {
    if (listSize <= 0) return -1;
    // A counter of 3 gives 2. The upper clamp matters when the caller's list is shorter than the
    // package list: counter 5 with three links also gives 2.
    return std::clamp(counter == 0 ? 0 : counter - 1, 0, listSize - 1);
}

bool PromotionCycle::IsAppInstalled(const std::string& packageId) {
    const rv::InstalledAppAnswer a = rv::InstalledApps::Ask(packageId);
    if (a.failed) {
        rv::Log::Warn("exception{}", a.error);
        return false;
    }
    return a.installed;
}

void PromotionCycle::ShowPicture(rv::ui::Image* image, const std::vector<PromotionPicture>& pictures,
                                 int index, rv::ui::Text* name) {
    if (index < 0 || index >= static_cast<int>(pictures.size())) return;
    const PromotionPicture& picture = pictures[static_cast<size_t>(index)];
    if (image) {
        image->SetSprite(picture.sprite);
        image->color = picture.color;
    }
    if (name) name->SetText(picture.name);
}

void PromotionCycle::OpenLink(const std::vector<std::string>& links, int index, const char* who) {
    if (index < 0 || index >= static_cast<int>(links.size())) {
        rv::Log::Warn("{}: no promotion link {} (the list has {})", who, index, links.size());
        return;
    }
    rv::Application::OpenURL(links[static_cast<size_t>(index)]);
}

}  // namespace game
