// The first scene's loader: keeps the screen from sleeping while the game runs and loads
// the scene after it in the build order, exactly once, with an optional progress bar.
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

namespace game {

class SplashScreen : public rv::Behaviour {
public:
    rv::Handle<rv::ui::Image> LoadingBar;  // filled image, optional
    float fillamount = 0;                  // unused
    std::shared_ptr<rv::AsyncOperation> async;
    bool isLoaded = false;  // the load was started

    // Starts the next scene's load unless one was started already.
    void loadMenuLevel();

    void Start() override;
    void Update() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "SplashScreen"; }
};

}  // namespace game
