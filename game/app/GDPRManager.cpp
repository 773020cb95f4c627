#include "game/app/GDPRManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"

namespace game {

void GDPRManager::Start() {
    rv::GameObject* dialog = gdprDialog.Get();
    if (!dialog) return;
    // 0 (or never answered): ask; 1: accepted before; any other value: as the scene has it.
    const int answered = GamePrefs::GetInt(GameKeys::FirsTime);
    if (answered == 0) dialog->SetActive(true);
    else if (answered == 1) dialog->SetActive(false);
}

bool GDPRManager::DialogShown() const {
    rv::GameObject* dialog = gdprDialog.Get();
    return dialog && dialog->activeInHierarchy();
}

void GDPRManager::yesBtnClick() {
    // The answer is kept: accepting once is enough for every later start.
    GamePrefs::SetInt(GameKeys::FirsTime, 1);
    if (auto* d = gdprDialog.Get()) d->SetActive(false);
}

void GDPRManager::noBtnClick() {
    if (auto* d = gdprDialog.Get()) d->SetActive(false);
}

void GDPRManager::openURL() { rv::Application::OpenURL(privacyUrl); }

void GDPRManager::OpenPromoAdsLink() { rv::Application::OpenURL(promolink1); }

void GDPRManager::Update() {
    // For a player one stray key would wipe every saved coin and car.
    if (!DeveloperMode::enabled() || !rv::Input::GetKeyDown("D")) return;
    rv::Log::Warn("GDPRManager: developer erase of the whole settings store");
    GamePrefs::DeleteAll();
}

const rv::MethodTable& GDPRManager::Methods() const {
    static const rv::MethodTable table(
        Behaviour::Methods(), {RV_METHOD(GDPRManager, yesBtnClick), RV_METHOD(GDPRManager, noBtnClick),
                               RV_METHOD(GDPRManager, openURL), RV_METHOD(GDPRManager, OpenPromoAdsLink)});
    return table;
}

}  // namespace game
