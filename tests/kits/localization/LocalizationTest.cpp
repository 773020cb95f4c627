// The localization kit: vocabularies from files, the fallback with one log line per
// language and key, the language switch re-applying tagged texts, and the right-to-left
// fixer's mirrored alignment under its shared switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"
#include "kits/localization/RtlTextFixer.h"

namespace {

using rv::loc::Localization;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        rv::EventLog::Clear();
        Localization::Reset();
        Localization::SetVocabulary("en", {{"Common/Button_Next", "NEXT"}, {"Common/Only_English", "HELLO"}});
        Localization::SetVocabulary("de", {{"Common/Button_Next", "WEITER"}});
        Localization::SetVocabulary("ar", {{"Common/Button_Next", "التالي"}});
    }
    void TearDown() override {
        Localization::Reset();
        rv::loc::RtlTextFixer::sharedSwitch = 0;
        rv::loc::RtlTextFixer::rtlValue = -1;
        engine.reset();
    }
    int Logged(const std::string& part) {
        int n = 0;
        for (const auto& e : rv::EventLog::All())
            if (e.kind == "log" && e.text.find(part) != std::string::npos) ++n;
        return n;
    }
    std::unique_ptr<rv::Engine> engine;
};

TEST_F(LocalizationTest, AMissingKeyFallsBackToEnglishWithOneLogLine) {
    ASSERT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(Localization::Get("Common/Button_Next"), "WEITER");
    EXPECT_EQ(Localization::Get("Common/Only_English"), "HELLO");
    EXPECT_EQ(Localization::Get("Common/Only_English"), "HELLO");
    EXPECT_EQ(Logged("Common/Only_English"), 1);
    // A key no language has shows itself.
    EXPECT_EQ(Localization::Get("Nowhere/Key"), "Nowhere/Key");
    // An unknown language is refused and the current one stays.
    EXPECT_FALSE(Localization::SetLanguage("xx"));
    EXPECT_EQ(Localization::Language(), "de");
}

TEST_F(LocalizationTest, FilesNestGroupsAndABadFileLeavesAnEmptyVocabulary) {
    const auto dir = std::filesystem::temp_directory_path() / "rv-loc-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "fr.json") << R"({"Common": {"Button_Next": "SUIVANT", "Odd": 3}, "Top": "HAUT"})";
    std::ofstream(dir / "es.json") << "{ not json";
    EXPECT_EQ(Localization::LoadFolder(dir.string(), {"fr", "es", "ko"}), 1);
    EXPECT_TRUE(Localization::Has("fr", "Common/Button_Next"));
    EXPECT_TRUE(Localization::Has("fr", "Top"));
    EXPECT_FALSE(Localization::Has("fr", "Common/Odd"));
    ASSERT_NE(Localization::VocabularyOf("es"), nullptr);
    EXPECT_TRUE(Localization::VocabularyOf("es")->empty());
    EXPECT_TRUE(Localization::VocabularyOf("ko")->empty());
    // Each bad or missing file gets one line naming it and saying what the language shows.
    EXPECT_EQ(Logged("es.json"), 1);
    EXPECT_EQ(Logged("'ko' falls back to 'en'"), 1);
    EXPECT_EQ(Logged("fr.json has 1 entries"), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(LocalizationTest, ADamagedFileNestedWithoutEndIsReadWithoutFollowingItDown) {
    // 200000 nested groups would take the reader far down the stack; past the group limit
    // they count as one bad entry and the texts above still read.
    std::string text = R"({"Top": "HAUT", "Deep": )";
    for (int i = 0; i < 200000; ++i) text += R"({"g": )";
    text += "\"x\"" + std::string(200000, '}') + "}";
    Localization::Vocabulary words;
    ASSERT_TRUE(Localization::Parse(text, words, "deep.json"));
    EXPECT_EQ(words.count("Top"), 1u);
    EXPECT_EQ(Logged("deep.json has 1 entries"), 1);
}

TEST_F(LocalizationTest, TheSwitchReappliesEveryTaggedTextAndEnglishTextsFindTheirKey) {
    rv::GameObject* g = rv::GameObject::Create("Label");
    rv::ui::RectTransform::Of(g);
    auto* text = g->AddComponent<rv::ui::Text>();
    auto* tag = g->AddComponent<rv::loc::LocalizedText>();
    tag->SetKey("Common/Button_Next");
    EXPECT_EQ(text->text, "NEXT");
    Localization::SetLanguage("de");
    EXPECT_EQ(text->text, "WEITER");
    Localization::SetLanguage("ar");
    EXPECT_EQ(text->text, "التالي");
    // A disabled tag no longer follows.
    tag->SetEnabled(false);
    Localization::SetLanguage("en");
    EXPECT_EQ(text->text, "التالي");
    EXPECT_EQ(Localization::KeyOfFallbackText("NEXT"), "Common/Button_Next");
    EXPECT_EQ(Localization::KeyOfFallbackText("WEITER"), "");
}

TEST_F(LocalizationTest, TheFixerMirrorsSidedTextsOnlyWhileTheSwitchSaysRightToLeft) {
    rv::loc::RtlTextFixer::rtlValue = 2;
    rv::loc::RtlTextFixer::sharedSwitch = 0;
    rv::GameObject* g = rv::GameObject::Create("Caption");
    auto* text = g->AddComponent<rv::ui::Text>();
    text->alignment = rv::ui::TextAnchor::MiddleLeft;
    auto* fixer = g->AddComponent<rv::loc::RtlTextFixer>();
    fixer->Refix();
    EXPECT_EQ(text->alignment, rv::ui::TextAnchor::MiddleLeft);
    rv::loc::RtlTextFixer::sharedSwitch = 2;
    fixer->LateUpdate();
    EXPECT_TRUE(fixer->fixed());
    EXPECT_EQ(text->alignment, rv::ui::TextAnchor::MiddleRight);
    // Back to a left-to-right language: English texts are no longer changed.
    rv::loc::RtlTextFixer::sharedSwitch = 0;
    fixer->LateUpdate();
    EXPECT_FALSE(fixer->fixed());
    EXPECT_EQ(text->alignment, rv::ui::TextAnchor::MiddleLeft);
}

}  // namespace
