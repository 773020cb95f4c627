// The settings panel: sound and music switches, the language list of nine (the flag of the
// chosen one shown), and the phone steering choice (arrows, wheel, tilt). Every choice is
// stored at once; the sound switch takes effect in the next driving scene, the music switch
// at once. In VR play only tilt steering can be chosen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}
namespace rv::ui {
class Button;
class Image;
}  // namespace rv::ui
namespace rv::loc {
class RtlTextFixer;
}

namespace game {

class SettingDialog : public Nox {
public:
    rv::Handle<rv::ui::Image> soundImg, musicImg;
    rv::Handle<rv::ui::Image> SteeringImg, ArrowImg, TiltImg;
    std::string soundOnSprite = "UI_SoundOn", soundOFfSprite = "UI_SoundOff";
    std::string musicOnSprite = "UI_MusicOn", musicOffSprite = "UI_MusicOff";
    std::string Control_On = "UI_ControlOn", Control_Off = "UI_ControlOff";
    rv::Handle<rv::ui::Button> BtnSteering, BtnArrow;
    std::vector<rv::Handle<rv::GameObject>> arbValGO;        // texts fixed right to left in Arabic
    std::vector<rv::Handle<rv::loc::RtlTextFixer>> arbText;  // their fixers, taken when Arabic is chosen
    std::vector<std::string> flagList;                       // flag sprite per language number
    rv::Handle<rv::ui::Image> flagImgGo;
    // The language list: entry i is language number i; its mark shows the chosen one.
    std::vector<rv::Handle<rv::GameObject>> languageMarks;
    int dropDownLanguage = 0;  // the list's value: the chosen language number

    void vrModeChange(const std::string& sender);
    void ControllerTypeSet(int typeValue);
    void soundButtonClick();
    void musicButonClick();
    void LanguageChange(int value);
    void saveLanguage(int langVal);
    void ShowFlag();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "SettingDialog"; }
};

}  // namespace game
