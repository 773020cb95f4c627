// Makes sure the one ad manager exists from whichever scene starts first (also a run started
// with --scene): after every scene load, a scene without a live manager gets one, kept alive
// across later loads. "--no-ads" among the command line's switches turns the adverts off.
#pragma once
#include <string>
#include <vector>

namespace game {

class AdBootstrap {
public:
    static void Install();    // subscribes to scene loads (once)
    static void Uninstall();  // tests
    static void ApplyCommandLine(const std::vector<std::string>& switches);
    // Creates the manager's object now unless one exists; returns the manager.
    static class AdManager* EnsureManager();
};

}  // namespace game
