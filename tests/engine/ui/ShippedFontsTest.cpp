// The faces the game ships (assets/fonts) with the system's fonts out of reach: fontconfig
// reads an empty configuration and the fallback folders are none, as on a phone or in a
// sandbox. Every label of every vocabulary still shapes to real glyphs; then the fallbacks,
// each on its own: Debian's folders, fontconfig for a face, fontconfig for one character.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextShaper.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;
namespace fs = std::filesystem;

namespace {
// Each test runs with the system fonts hidden: SetUp points fontconfig at an empty configuration
// in a per-process temporary folder and clears the fallback folders, and a test that needs system
// fonts calls ShowSystemFonts. The environment variable, data path, fallback list and language are
// process-wide, so TearDown puts them back for the tests that follow.
class ShippedFontsTest : public rvtest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        dir = fs::temp_directory_path() / ("rv-fonts-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        // The value is copied because a later setenv may invalidate the pointer getenv returned.
        // hadConfig tells a variable that was unset from one set to an empty string.
        if (const char* old = std::getenv("FONTCONFIG_FILE")) savedConfig = old, hadConfig = true;
        // Must come before HideSystemFonts, which empties the list being saved.
        savedDirs = Font::FallbackDirs();
        HideSystemFonts();
        TextShaper::SetLanguage("en");
    }
    void TearDown() override {
        if (hadConfig) setenv("FONTCONFIG_FILE", savedConfig.c_str(), 1);
        else unsetenv("FONTCONFIG_FILE");
        // Some tests move the data path into the temporary folder, so it is reset before that
        // folder is deleted.
        rv::Application::SetDataPath("");
        Font::SetFallbackDirs(savedDirs);
        TextShaper::SetLanguage("en");
        fs::remove_all(dir);
        UiFixture::TearDown();
    }
    void HideSystemFonts() {
        setenv("FONTCONFIG_FILE", (dir / "empty.conf").c_str(), 1);
        Font::SetFallbackDirs({});
    }
    void ShowSystemFonts() {
        if (hadConfig) setenv("FONTCONFIG_FILE", savedConfig.c_str(), 1);
        else unsetenv("FONTCONFIG_FILE");
        Font::SetFallbackDirs(savedDirs);
    }
    // Worked out again at each call, so the answer moves with SetDataPath. Shipped compares
    // against the same moving folder.
    static std::string ShippedDir() { return (fs::path(rv::Application::dataPath()) / "fonts").string(); }
    static bool Shipped(const Font* f) { return f && fs::path(f->path()).parent_path() == ShippedDir(); }

    fs::path dir;
    std::string savedConfig;
    bool hadConfig = false;
    std::vector<std::string> savedDirs;
};

// Walks the JSON depth first and calls f with each string and its path: with key "en",
// {"menu":{"items":["Play"]}} gives "en/menu/items/0" and "Play". Numbers, booleans and nulls are
// passed over.
void EachString(const nlohmann::json& j, const std::string& key,
                const std::function<void(const std::string&, const std::string&)>& f) {
    if (j.is_string()) f(key, j.get<std::string>());
    else if (j.is_object())
        for (auto& [k, v] : j.items()) EachString(v, key + "/" + k, f);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) EachString(j[i], key + "/" + std::to_string(i), f);
}
}  // namespace

TEST_F(ShippedFontsTest, LabelsOfEveryScriptShapeFromTheShippedFaces) {
    struct Case {
        const char* language;
        const char* text;
        FontFace regular, bold;
    } cases[] = {
        {"en", "Play", FontFace::Latin, FontFace::LatinBold},
        {"ar", "مرحبا", FontFace::Arabic, FontFace::ArabicBold},
        {"ja", "プレイ", FontFace::Japanese, FontFace::JapaneseBold},
    };
    for (const Case& c : cases) {
        TextShaper::SetLanguage(c.language);
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (bold ? " bold" : ""));
            Font* face = Font::Get(bold ? c.bold : c.regular);
            ASSERT_TRUE(Shipped(face)) << (face ? face->path() : "not loaded");
            ShapedLine line = TextShaper::ShapeLine(c.text, 24, bold);
            ASSERT_FALSE(line.glyphs.empty());
            for (const ShapedGlyph& g : line.glyphs) {
                // Glyph 0 is the font's missing-character box.
                EXPECT_NE(g.glyph, 0u);
                // One face must serve the whole word, so a letter borrowed from another face fails
                // here.
                EXPECT_EQ(g.font, face->id());
            }
            EXPECT_GT(line.width, 0);
        }
    }
    // The subset kept the joining forms: letters inside the word differ from each alone.
    const std::string word = "مرحبا";
    ShapedLine joined = TextShaper::ShapeLine(word, 24);
    int differing = 0;
    // A cluster is a byte offset into the word, and each of these Arabic letters takes two bytes
    // in UTF-8, so substr(cluster, 2) cuts out exactly one letter: offsets 0, 2, 4, 6 and 8. The
    // comparison binds tighter than +=, so each differing letter adds 1.
    for (const ShapedGlyph& g : joined.glyphs)
        differing += TextShaper::ShapeLine(word.substr(g.cluster, 2), 24).glyphs.at(0).glyph != g.glyph;
    EXPECT_GE(differing, 3);
}

// A vocabulary text added without cutting the subsets again shows a box here, not in a menu.
TEST_F(ShippedFontsTest, EveryVocabularyTextHasAGlyphForEachCharacter) {
    const fs::path vocabularies = fs::path(rv::Application::dataPath()) / "localization";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(vocabularies)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string code = entry.path().stem().string();
        // The file's name without its extension is the language code, so each vocabulary is shaped
        // under its own language.
        TextShaper::SetLanguage(code);
        std::ifstream in(entry.path());
        // With exceptions turned off, bad JSON gives a discarded value, which the next line
        // reports with the file's path.
        const nlohmann::json vocabulary = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(vocabulary.is_discarded()) << entry.path();
        EachString(vocabulary, code, [](const std::string& key, const std::string& text) {
            // Both weights are checked because the bold faces are separate files with their own
            // character sets. A font id above Count fails as well as glyph 0, and the failure is
            // non-fatal, so one run lists every gap.
            for (bool bold : {false, true})
                for (const ShapedGlyph& g : TextShaper::ShapeLine(text, 20, bold).glyphs)
                    if (g.glyph == 0 || g.font > static_cast<int>(FontFace::Count))
                        ADD_FAILURE() << key << (bold ? " (bold)" : "") << ": '" << text << "' byte "
                                      << g.cluster << " is not in the shipped faces";
        });
    }
    // Without this count an empty folder would pass with nothing checked. It has to change when a
    // vocabulary is added or removed.
    EXPECT_EQ(files, 9);
}

TEST_F(ShippedFontsTest, ACharacterNoFaceHasIsABoxAndTheRestStillShows) {
    const std::string text = "Go \xD0\x96!";  // a Cyrillic Zhe, in none of the subsets
    EXPECT_EQ(Font::ForCharacter(0x0416, false), nullptr);
    ShapedLine line = TextShaper::ShapeLine(text, 20);
    ASSERT_EQ(line.glyphs.size(), 5u);
    // Zhe is two bytes starting at offset 3, after "G", "o" and the space, so the glyph with
    // cluster 3 must be the box and the other four must not.
    for (const ShapedGlyph& g : line.glyphs) EXPECT_EQ(g.glyph == 0, g.cluster == 3) << g.cluster;
    EXPECT_GT(line.width, 0);
}

TEST_F(ShippedFontsTest, ACharacterTheShippedFacesLackComesFromASystemFont) {
    ShowSystemFonts();
    Font* system = Font::ForCharacter(0x0416, false);
    if (!system) GTEST_SKIP() << "no system font has Cyrillic";
    EXPECT_TRUE(system->HasGlyph(0x0416));
    // Count stands for a font that is none of the named faces.
    EXPECT_EQ(system->face(), FontFace::Count);
    EXPECT_EQ(Font::ForCharacter(0x0416, false), system);  // one font per file
    ShapedLine line = TextShaper::ShapeLine("Go \xD0\x96", 20);
    ASSERT_EQ(line.glyphs.size(), 4u);
    EXPECT_EQ(line.glyphs[0].font, Font::Get(FontFace::Latin)->id());
    EXPECT_EQ(line.glyphs[3].font, system->id());
    EXPECT_NE(line.glyphs[3].glyph, 0u);
    EXPECT_EQ(Font::ById(system->id()), system);
}

TEST_F(ShippedFontsTest, WithoutTheShippedFacesTheFallbackFoldersServe) {
    const fs::path none = dir / "no-assets", folder = dir / "fonts";
    fs::create_directories(none);
    fs::create_directories(folder);
    // The copies are made before SetDataPath below, since ShippedDir would then point into the
    // folder without assets.
    fs::copy_file(fs::path(ShippedDir()) / "NotoSans-Regular.ttf", folder / "NotoSans-Regular.ttf");
    // A file by the Arabic face's name that has no Arabic letters is passed over.
    fs::copy_file(fs::path(ShippedDir()) / "NotoSans-Bold.ttf", folder / "NotoSansArabic-Regular.ttf");
    rv::Application::SetDataPath(none.string());
    // The first folder does not exist, so the search has to carry on to the second.
    Font::SetFallbackDirs({(dir / "missing").string(), folder.string()});
    Font* latin = Font::Get(FontFace::Latin);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->path(), (folder / "NotoSans-Regular.ttf").string());
    // The only candidate was the Latin bold file under the Arabic name.
    EXPECT_EQ(Font::Get(FontFace::Arabic), nullptr);
    // No Arabic face anywhere: the Latin letters of the line still show.
    ShapedLine line = TextShaper::ShapeLine("Go مرحبا", 20);
    ASSERT_GE(line.glyphs.size(), 2u);
    EXPECT_NE(line.glyphs[0].glyph, 0u);
    EXPECT_NE(line.glyphs[1].glyph, 0u);
    EXPECT_GT(line.width, 0);
}

TEST_F(ShippedFontsTest, WithoutTheShippedFacesFontconfigFindsOneWithTheScript) {
    rv::Application::SetDataPath((dir / "no-assets").string());
    ShowSystemFonts();
    // Has to follow ShowSystemFonts, which also restores the fallback folders. Emptying them again
    // leaves fontconfig as the only source.
    Font::SetFallbackDirs({});
    for (FontFace face : {FontFace::Latin, FontFace::Arabic, FontFace::JapaneseBold}) {
        Font* f = Font::Get(face);
        if (!f) continue;  // this machine has no font for that script
        EXPECT_FALSE(Shipped(f)) << f->path();
        // One letter per script: A, Arabic beh, and hiragana a for the remaining case. A face of
        // another script added to the loop needs its own letter here.
        const uint32_t letter = face == FontFace::Latin ? 'A' : face == FontFace::Arabic ? 0x0628 : 0x3042;
        EXPECT_TRUE(f->HasGlyph(letter)) << f->path();
    }
}
