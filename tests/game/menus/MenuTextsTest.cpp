// Every text key the scenes use exists in all nine vocabularies, and the driving scene's
// English texts are found and shown in the chosen language by the scene text translator.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/GameKeys.h"
#include "game/core/GameLanguages.h"
#include "game/core/SceneTextTranslator.h"
#include "game/scenes/LocationScene.h"
#include "game/scenes/MainMenuSceneBuilder.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

using rv::loc::Localization;

class MenuTextsTest : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameLanguages::EnsureLoaded();
        Localization::SetLanguage("en");
        Register("MainMenu", MainMenuSceneBuilder::Build);
        Register("Level1", [] {
            LocationScene::Build(0);
            SceneTextTranslator::TagScene();
        });
    }
    void TearDown() override {
        Localization::SetLanguage("en");
        SceneFixture::TearDown();
    }
    static rv::ui::Text* TextAt(const std::string& path) {
        rv::GameObject* g = rv::GameObject::Find(path);
        if (!g) g = rv::GameObject::FindIncludingInactive(path);
        return g ? g->GetComponent<rv::ui::Text>() : nullptr;
    }
    static void ExpectInAllNine(const std::set<std::string>& keys) {
        for (const std::string& code : GameLanguages::Codes())
            for (const std::string& key : keys) {
                ASSERT_TRUE(Localization::Has(code, key)) << code << " lacks " << key;
                EXPECT_FALSE(Localization::VocabularyOf(code)->at(key).empty()) << code << " " << key;
            }
    }
};

TEST_F(MenuTextsTest, EveryKeyOfTheMenuAndTheCityExistsInAllNineVocabularies) {
    std::set<std::string> used;
    Load("MainMenu");
    // The argument true takes in inactive objects, so the texts of closed panels are checked too.
    // The set drops duplicates, which makes the limit of 50 one of distinct keys.
    for (auto* tag : rv::GameObject::FindObjectsOfType<rv::loc::LocalizedText>(true)) used.insert(tag->key);
    EXPECT_GT(used.size(), 50u);
    Load("Level1");
    int english = 0;
    for (auto* t : rv::GameObject::FindObjectsOfType<rv::ui::Text>(true)) {
        const std::string key = Localization::KeyOfFallbackText(t->text);
        // A text that matches no English entry gives an empty key and is passed over. The counter
        // counts texts, not keys: two buttons with the same wording raise it by 2 but add one key.
        if (!key.empty()) used.insert(key), ++english;
    }
    EXPECT_GT(english, 20);  // pause, revive, end, double-coin, rating and error dialogs
    ExpectInAllNine(used);
    // The nine files hold the same keys: none is left to the English fallback.
    std::set<std::string> all;
    for (const auto& [key, text] : *Localization::VocabularyOf("en")) all.insert(key);
    ExpectInAllNine(all);
}

TEST_F(MenuTextsTest, TheCitysTextsFollowTheStoredLanguageAndALaterSwitch) {
    rv::Settings::SetInt(GameKeys::LanguageNumber, 4);
    GameLanguages::ApplyStored();
    Load("Level1");
    Frames(1);
    rv::GameObject* pause = rv::GameObject::FindIncludingInactive("pauseMenu");
    ASSERT_NE(pause, nullptr);
    rv::ui::Text* title = pause->transform()->Find("Panel/Title")->gameObject()->GetComponent<rv::ui::Text>();
    EXPECT_EQ(title->text, "PAUSE");
    Localization::SetLanguage("ja");
    Frames(1);
    EXPECT_EQ(title->text, "一時停止");
    // A text the game writes in English later is translated too.
    title->SetText("RESUME");
    Frames(1);
    EXPECT_EQ(title->text, "再開");
    // A text made after the scene was built is found on the next pass, and one made where a
    // gone one lived starts afresh.
    rv::GameObject* made = rv::GameObject::Create("Made", pause->transform());
    auto* later = made->AddComponent<rv::ui::Text>();
    later->SetText("RESUME");
    Frames(1);
    EXPECT_EQ(later->text, "再開");
    rv::GameObject::Destroy(made);
    Frames(1);
    auto* again = rv::GameObject::Create("Again", pause->transform())->AddComponent<rv::ui::Text>();
    again->SetText("RESUME");
    Frames(1);
    EXPECT_EQ(again->text, "再開");
}

TEST_F(MenuTextsTest, TheFirstStartOnAGermanDeviceIsGermanAndADutchOneEnglish) {
    struct Case {
        rv::SystemLanguage device;
        const char* code;
        int number;
    };
    const Case cases[] = {
        {rv::SystemLanguage::German, "de", 4},  {rv::SystemLanguage::Dutch, "en", 0},
        {rv::SystemLanguage::Spanish, "es", 8}, {rv::SystemLanguage::ChineseTraditional, "cn", 3},
        {rv::SystemLanguage::Arabic, "ar", 2},  {rv::SystemLanguage::Russian, "en", 0}};
    for (const Case& c : cases) {
        const LanguageChoice got = GameLanguages::FirstStartLanguage(c.device);
        EXPECT_EQ(got.code, c.code) << rv::SystemLanguageName(c.device);
        EXPECT_EQ(got.number, c.number) << rv::SystemLanguageName(c.device);
        EXPECT_EQ(GameLanguages::CodeOf(got.number), got.code);
    }
}

}  // namespace
