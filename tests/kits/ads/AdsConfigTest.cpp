/*
 * Feeds JSON text to AdsConfig::Parse and checks the fields it fills, the input it refuses and the
 * defaults left when no file can be read. The last test parses the config.json in the source tree,
 * so an edit to that file can fail here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kits/ads/AdsConfig.h"

TEST(AdsConfig, ReadsIdsAndEachNetworksBehaviour) {
    rv::ads::AdsConfig c;
    std::string error;
    ASSERT_TRUE(rv::ads::AdsConfig::Parse(
        R"({"offline": true, "admob": {"rewardedUnitId": "r", "interstitialUnitId": "i", "fill": false, "loadDelay": 2},
            "secondNetwork": {"gameId": "g", "placementId": "p", "skippable": true, "skipAfterSeconds": 1.5}})",
        c, error))
        << error;
    EXPECT_TRUE(c.offline);
    EXPECT_EQ(c.admobRewardedUnitId, "r");
    EXPECT_EQ(c.admobInterstitialUnitId, "i");
    EXPECT_FALSE(c.admob.fill);
    EXPECT_FLOAT_EQ(c.admob.loadDelay, 2);
    EXPECT_EQ(c.secondNetworkGameId, "g");
    EXPECT_EQ(c.secondNetworkPlacementId, "p");
    EXPECT_TRUE(c.secondNetwork.skippable);
    EXPECT_FLOAT_EQ(c.secondNetwork.skipAfterSeconds, 1.5f);
}

TEST(AdsConfig, BadFileIsRejectedWholeAndTheDefaultsOfferNoAdvert) {
    // Covers text that is not a JSON object as well as objects holding a value of the wrong type
    // or out of range, such as a loadDelay of -1.
    for (const char* bad : {"[1]", "{", R"({"admob": {"loadDelay": -1}})", R"({"admob": {"fill": "yes"}})",
                            R"({"secondNetwork": {"advertSeconds": 1000}})", R"({"admob": 3})"}) {
        SCOPED_TRACE(bad);
        rv::ads::AdsConfig c;
        // Set beforehand to show that a refused text leaves the caller's config untouched.
        c.admobRewardedUnitId = "kept";
        std::string error;
        EXPECT_FALSE(rv::ads::AdsConfig::Parse(bad, c, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(c.admobRewardedUnitId, "kept");
    }
    // A missing file gives a usable config, not an error: the ids checked are empty, but the
    // placement keeps its default name.
    const rv::ads::AdsConfig d = rv::ads::AdsConfig::LoadFile("/nonexistent/ads.json");
    EXPECT_TRUE(d.admobRewardedUnitId.empty());
    EXPECT_TRUE(d.secondNetworkGameId.empty());
    EXPECT_EQ(d.secondNetworkPlacementId, "rewardedVideo");
}

TEST(AdsConfig, TheShippedFileReads) {
    std::ifstream in(std::string(ROADVANE_SOURCE_DIR) + "/assets/ads/config.json");
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rv::ads::AdsConfig c;
    std::string error;
    EXPECT_TRUE(rv::ads::AdsConfig::Parse(text, c, error)) << error;
    EXPECT_FALSE(c.admobRewardedUnitId.empty());
    EXPECT_FALSE(c.secondNetworkGameId.empty());
}
