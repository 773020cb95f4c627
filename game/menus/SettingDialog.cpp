/*
 * Keeps the settings store and the dialog's pictures in step. Awake draws the stored state, and
 * each later choice writes the store and then updates the sprites. Steering goes through
 * ControllerTypeSet, which also runs on VRModeChange while the dialog is enabled, because VR mode
 * overrides what is shown. A language choice also switches the localization and the right-to-left
 * fixers.
 */
#include "game/menus/SettingDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameKeys.h"
#include "game/core/GameLanguages.h"
#include "game/core/events/NoxEvents.h"
#include "kits/localization/Localization.h"
#include "kits/localization/RtlTextFixer.h"

namespace game {

namespace {
void SetSprite(const rv::Handle<rv::ui::Image>& img, const std::string& sprite) {
    if (auto* i = img.Get()) i->SetSprite(rv::ui::Sprite::Find(sprite));
}
}  // namespace

void SettingDialog::Awake() {
    arbText.assign(arbValGO.size(), {});
    dropDownLanguage = rv::Settings::GetInt(GameKeys::LanguageNumber);
    ShowFlag();
    // Both stored flags are inverted: non-zero means switched off, so 0 shows the "on" sprite. The
    // click handlers below follow the same rule.
    SetSprite(musicImg, rv::Settings::GetInt(GameKeys::BG) != 0 ? musicOffSprite : musicOnSprite);
    SetSprite(soundImg, rv::Settings::GetInt(GameKeys::Sounds) != 0 ? soundOFfSprite : soundOnSprite);
    ControllerTypeSet(rv::Settings::GetInt(GameKeys::ControllerType));
}

void SettingDialog::OnEnable() {
    Nox::OnEnable();
    NoxEvents::VRModeChange.Subscribe(this, [this](const std::string& s) { vrModeChange(s); });
}

void SettingDialog::OnDisable() {
    Nox::OnDisable();
    NoxEvents::VRModeChange.Unsubscribe(this);
}

void SettingDialog::vrModeChange(const std::string&) {
    // The stored type survives VR mode, so applying it again brings back the earlier choice when
    // VR is left.
    ControllerTypeSet(rv::Settings::GetInt(GameKeys::ControllerType));
}

// Shows and stores a steering type: 0 arrows, 1 wheel, 2 tilt. In VR mode it returns before the
// store is written, so the argument has no effect there.
void SettingDialog::ControllerTypeSet(int typeValue) {
    if (rv::Settings::GetInt(GameKeys::VrMode) != 0) {
        // VR steers by tilt only; the phone's choice stays stored for the next phone run.
        SetSprite(ArrowImg, Control_Off);
        SetSprite(SteeringImg, Control_Off);
        SetSprite(TiltImg, Control_On);
        if (auto* b = BtnArrow.Get()) b->SetInteractable(false);
        if (auto* b = BtnSteering.Get()) b->SetInteractable(false);
        return;
    }
    // An earlier call in VR mode may have disabled these two.
    if (auto* b = BtnArrow.Get()) b->SetInteractable(true);
    if (auto* b = BtnSteering.Get()) b->SetInteractable(true);
    rv::Settings::SetInt(GameKeys::ControllerType, typeValue);
    if (typeValue < 0 || typeValue > 2) return;
    SetSprite(ArrowImg, typeValue == 0 ? Control_On : Control_Off);
    SetSprite(SteeringImg, typeValue == 1 ? Control_On : Control_Off);
    SetSprite(TiltImg, typeValue == 2 ? Control_On : Control_Off);
}

void SettingDialog::soundButtonClick() {
    if (rv::Settings::GetInt(GameKeys::Sounds) != 0) {
        rv::Settings::SetInt(GameKeys::Sounds, 0);
        SetSprite(soundImg, soundOnSprite);
    } else {
        rv::Settings::SetInt(GameKeys::Sounds, 1);
        SetSprite(soundImg, soundOFfSprite);
    }
}

void SettingDialog::musicButonClick() {
    if (rv::Settings::GetInt(GameKeys::BG) != 0) {
        rv::Settings::SetInt(GameKeys::BG, 0);
        SetSprite(musicImg, musicOnSprite);
        // The loop is started or stopped here, so the music follows the switch immediately;
        // soundButtonClick only stores its flag and changes the sprite.
        NoxEvents::PlayLoopSound.Raise("MainMenuMusic");
    } else {
        rv::Settings::SetInt(GameKeys::BG, 1);
        SetSprite(musicImg, musicOffSprite);
        NoxEvents::StopLoopSound.Raise("MainMenuMusic");
    }
}

void SettingDialog::LanguageChange(int value) {
    const std::string code = GameLanguages::CodeOf(value);
    // A number without a language code changes nothing; ShowFlag below then redraws the stored
    // choice.
    if (!code.empty()) {
        dropDownLanguage = value;
        saveLanguage(value);
        // Set before the language changes and before any Refix call, so that work done in those
        // steps already meets the new value.
        rv::loc::RtlTextFixer::sharedSwitch = value;  // 2 (Arabic) fixes, any other stops fixing
        rv::loc::Localization::SetLanguage(code);
        // Fixers taken earlier stop fixing at once, even where their panel is closed.
        for (auto& f : arbText)
            if (auto* fixer = f.Get()) fixer->Refix();
        if (value == GameLanguages::kArabic) {
            // Rebuilt from the objects on each choice of Arabic, so arbText[i] stays the fixer of
            // arbValGO[i]. An object that is gone or has no fixer leaves a null entry.
            arbText.assign(arbValGO.size(), {});
            for (size_t i = 0; i < arbValGO.size(); ++i) {
                rv::GameObject* g = arbValGO[i].Get();
                auto* fixer = g ? g->GetComponent<rv::loc::RtlTextFixer>() : nullptr;
                arbText[i] = fixer;
                if (fixer) fixer->Refix();
            }
        }
    }
    ShowFlag();
}

void SettingDialog::saveLanguage(int langVal) { rv::Settings::SetInt(GameKeys::LanguageNumber, langVal); }

void SettingDialog::ShowFlag() {
    // Reads the store, not dropDownLanguage, so LanguageChange has to save first. A number outside
    // flagList leaves the flag as it was, and a mark is lit only where its index equals the
    // number.
    const int n = rv::Settings::GetInt(GameKeys::LanguageNumber);
    if (n >= 0 && n < static_cast<int>(flagList.size())) SetSprite(flagImgGo, flagList[n]);
    for (size_t i = 0; i < languageMarks.size(); ++i)
        if (auto* g = languageMarks[i].Get()) g->SetActive(static_cast<int>(i) == n);
}

const rv::MethodTable& SettingDialog::Methods() const {
    static const rv::MethodTable table(Nox::Methods(), {RV_METHOD(SettingDialog, soundButtonClick),
                                                        RV_METHOD(SettingDialog, musicButonClick)});
    return table;
}

}  // namespace game
