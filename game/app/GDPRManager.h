// The consent dialog of the menu scene. It opens at start until the player has accepted:
// accepting stores "FirsTime" = 1, declining only closes it (so it is asked again at the
// next start). Its links open the privacy page and a promoted game. D erases the whole
// settings store, a developer tool that is live only in developer mode.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class GDPRManager : public rv::Behaviour, public rv::SceneSingleton<GDPRManager> {
public:
    static GDPRManager* Static() { return Instance(); }

    rv::Handle<rv::GameObject> gdprDialog;
    std::string privacyUrl;  // from assets/app/addresses.json
    std::string promolink1;

    void yesBtnClick();
    void noBtnClick();
    void openURL();
    void OpenPromoAdsLink();
    // The dialog is up (the menu's back key waits for an answer).
    bool DialogShown() const;

    void Awake() override { Register(this); }
    void OnDestroy() override { Unregister(this); }
    void Start() override;
    void Update() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "GDPRManager"; }
};

}  // namespace game
