/*
 * Exercises the application facade, the URL rules, the locale mapping and the default-route
 * parser. The fixture replaces the URL opener with one that appends to a vector, so tests compare
 * what was handed over with the "url" entries in the event log. A URL passes the rules first, is
 * then recorded, and goes to the handler if one is set. Tests that need an engine use the fixture;
 * the text-in, answer-out functions run as plain tests. The language test changes environment
 * variables, which belong to the whole process, and puts them back itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/EventLog.h"
#include "engine/platform/NetworkProbe.h"
#include "engine/platform/UrlPolicy.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace {

class ApplicationTest : public rvtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The lambda captures this, so the handler must not be called once the fixture object is
        // gone.
        rv::Application::SetUrlHandler([this](const std::string& u) { opened.push_back(u); });
    }
    std::vector<std::string> opened;
};

// Counts by kind alone, so an entry with an altered address is still found; EventLog::Count would
// need the exact text.
int UrlEvents() {
    int n = 0;
    for (const auto& e : rv::EventLog::All()) n += e.kind == "url";
    return n;
}

TEST_F(ApplicationTest, RefusesSchemesOutsideTheAllowList) {
    // Besides foreign schemes the list holds near misses of allowed ones: one slash instead of
    // two, nothing after the scheme, market: without its slashes, a leading blank or dash, and
    // control characters. A CR LF in a mailto address could otherwise start a mail header of its
    // own.
    const char* refused[] = {
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "file:///etc/passwd",
        "intent://scan/#Intent;scheme=zxing;end",
        "custom://open",
        "data:text/html,<b>x</b>",
        "",
        "  https://example.com",
        "-https://example.com",
        "https:/example.com",
        "https://",
        "http:///path",
        "market:details?id=x",
        "itms-apps://",
        "mailto:",
        "https://example.com/\n/next",
        "https://example.com/\x7f",
        "mailto:a@b.c\r\nBcc: x@y.z",
        "example.com",
    };
    for (const char* url : refused) {
        // Starts each URL with an empty event log, so a non-zero count belongs to this URL and not
        // to an earlier one.
        rv::EventLog::Clear();
        EXPECT_FALSE(rv::Application::OpenURL(url)) << url;
        EXPECT_EQ(UrlEvents(), 0) << url;
        EXPECT_TRUE(Logged("refused to open")) << url;
    }
    // The vector is not cleared between URLs, so one check after the loop covers the whole list.
    EXPECT_TRUE(opened.empty());
}

TEST_F(ApplicationTest, RecordsAndOpensAllowedUrlsUnchanged) {
    const std::string allowed[] = {
        "https://play.google.com/store/apps/details?id=com.roadvane.game",
        "http://example.com",
        "market://details?id=com.roadvane.game",
        "itms-apps://itunes.apple.com/app/id123456",
        "mailto:feedback@roadvane.example?subject=Roadvane%20Feed%20Back&body=Write%20Your%20FeedBack%20HERE",
    };
    for (const auto& url : allowed) {
        EXPECT_TRUE(rv::Application::OpenURL(url)) << url;
        EXPECT_EQ(rv::EventLog::Count("url", url), 1) << url;
    }
    // Compares order, number and bytes at once. The mailto entry already holds %20; encoding its
    // percent sign again would give %2520 and fail here.
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(allowed), std::end(allowed)));
}

TEST_F(ApplicationTest, ShellMetacharactersReachTheOpenerAsOneEncodedAddress) {
    const std::string url = "https://example.com/a;b&c=$(touch /tmp/rv_pwned)`id`|cat>\"x\"";
    ASSERT_TRUE(rv::Application::OpenURL(url));
    // Must be an ASSERT: with an empty vector the next line would read past its end.
    ASSERT_EQ(opened.size(), 1u);
    // Space, backtick, pipe, angle bracket and double quote become %20, %60, %7C, %3E and %22,
    // while ; & = $ ( ) stay, as they are legal in a URL.
    EXPECT_EQ(opened[0], "https://example.com/a;b&c=$(touch%20/tmp/rv_pwned)%60id%60%7Ccat%3E%22x%22");
    // The log holds the encoded address, the same text the handler got, not the text passed in.
    EXPECT_EQ(rv::EventLog::Count("url", opened[0]), 1);
    EXPECT_FALSE(std::filesystem::exists("/tmp/rv_pwned"));
}

TEST_F(ApplicationTest, HeadlessRunRecordsWithoutOpening) {
    // With no handler the call still returns true and records the URL, so true means accepted, not
    // that something was opened.
    rv::Application::SetUrlHandler(nullptr);
    EXPECT_TRUE(rv::Application::OpenURL("https://example.com/privacy"));
    EXPECT_EQ(rv::EventLog::Count("url", "https://example.com/privacy"), 1);
}

TEST(UrlPolicy, StoreLinksOpenAsWebPagesOnDesktop) {
    // The market host picks the web path: details goes to /store/apps/details, search to
    // /store/search, and the query is carried over. An itms-apps link only changes its scheme to
    // https.
    EXPECT_EQ(rv::UrlPolicy::DesktopForm("market://details?id=com.roadvane.game"),
              "https://play.google.com/store/apps/details?id=com.roadvane.game");
    EXPECT_EQ(rv::UrlPolicy::DesktopForm("market://search?q=roadvane"),
              "https://play.google.com/store/search?q=roadvane");
    EXPECT_EQ(rv::UrlPolicy::DesktopForm("itms-apps://itunes.apple.com/app/id1"),
              "https://itunes.apple.com/app/id1");
    EXPECT_EQ(rv::UrlPolicy::DesktopForm("https://example.com"), "https://example.com");
}

TEST_F(ApplicationTest, IdentityFoldersAndQuit) {
    EXPECT_EQ(rv::Application::identifier(), "com.roadvane.game");
    EXPECT_EQ(rv::Application::productName(), "Roadvane");
    EXPECT_EQ(rv::Application::version(), ROADVANE_VERSION);
    EXPECT_EQ(rv::Application::persistentDataPath(), engine->dataDir());
    EXPECT_TRUE(std::filesystem::exists(rv::Application::dataPath() + "/input/axes.json"));
    // -1 is what is reported before a rate has been set, so this check has to come before
    // SetTargetFrameRate.
    EXPECT_EQ(rv::Application::targetFrameRate(), -1);
    rv::Application::SetTargetFrameRate(60);
    EXPECT_EQ(rv::Application::targetFrameRate(), 60);
    EXPECT_FALSE(engine->QuitRequested());
    // Quit only raises a request that the engine reports; the call returns and the test goes on.
    rv::Application::Quit();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST(SystemLanguage, MapsLocaleCodes) {
    using L = rv::SystemLanguage;
    // Encoding, @ modifier and letter case do not change the result. Region or script matters for
    // Chinese: CN or Hans gives simplified, TW or Hant traditional, and a bare zh neither. iw is
    // the older code for Hebrew.
    const std::pair<const char*, L> cases[] = {
        {"fr_FR.UTF-8", L::French},
        {"ar_EG", L::Arabic},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW", L::ChineseTraditional},
        {"zh-Hant-HK", L::ChineseTraditional},
        {"zh", L::Chinese},
        {"nl_NL", L::Dutch},
        {"de_DE@euro", L::German},
        {"ja_JP", L::Japanese},
        {"ko", L::Korean},
        {"pt-BR", L::Portuguese},
        {"ES_es", L::Spanish},
        {"en_US.UTF-8", L::English},
        {"C", L::Unknown},
        {"POSIX", L::Unknown},
        {"", L::Unknown},
        {"xx_YY", L::Unknown},
        {"nb_NO", L::Norwegian},
        {"iw_IL", L::Hebrew},
    };
    for (const auto& [code, lang] : cases) EXPECT_EQ(rv::SystemLanguageFromLocale(code), lang) << code;
    EXPECT_STREQ(rv::SystemLanguageName(L::ChineseTraditional), "ChineseTraditional");
    EXPECT_STREQ(rv::SystemLanguageName(L::Unknown), "Unknown");
}

TEST_F(ApplicationTest, SystemLanguageFromTheEnvironmentOrOverride) {
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(n);
        // An optional keeps "not set" apart from "set to nothing", so the restore can unset what
        // was absent. The value is copied before unsetenv, which may invalidate the pointer from
        // getenv.
        saved[n] = v ? std::optional<std::string>(v) : std::nullopt;
        unsetenv(n);
    }
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(rv::Application::systemLanguage(), rv::SystemLanguage::Spanish);
    // LANGUAGE is a colon-separated list that outranks LANG; its first entry, ja_JP, decides
    // although LANG still says Spanish.
    setenv("LANGUAGE", "ja_JP:en", 1);
    EXPECT_EQ(rv::Application::systemLanguage(), rv::SystemLanguage::Japanese);
    rv::Application::SetSystemLanguageOverride(rv::SystemLanguage::Arabic);
    EXPECT_EQ(rv::Application::systemLanguage(), rv::SystemLanguage::Arabic);
    // The checks above are EXPECTs, which do not leave the function, so this restore also runs
    // after a failed one.
    for (const auto& [n, v] : saved) v ? setenv(n.c_str(), v->c_str(), 1) : unsetenv(n.c_str());
}

TEST(NetworkProbe, FindsADefaultRoute) {
    const std::string header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // A default route has an all-zero destination and the lowest bit of Flags set: 0003 has it,
    // 0002 in v4Down does not. v4Local is up but leads to one network only.
    const std::string v4Default = header + "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string v4Local = header + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    const std::string v4Down = header + "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string zeros(32, '0');
    // Its destination is all zeros with prefix 00, like a default route, but it sits on lo and its
    // flags 00200200 lack the low bit that 00000003 in v6Default has.
    const std::string v6LoReject =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n";
    const std::string v6Default =
        zeros + " 00 " + zeros +
        " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth0\n";
    EXPECT_TRUE(rv::NetworkProbe::HasDefaultRoute(v4Default, ""));
    EXPECT_FALSE(rv::NetworkProbe::HasDefaultRoute(v4Local, v6LoReject));
    EXPECT_FALSE(rv::NetworkProbe::HasDefaultRoute(v4Down, ""));
    EXPECT_FALSE(rv::NetworkProbe::HasDefaultRoute("", ""));
    EXPECT_FALSE(rv::NetworkProbe::HasDefaultRoute("garbage\nnot a table at all\n", "x y z\n"));
    // One table is enough: the IPv4 text has only a local route and the IPv6 text supplies the
    // default.
    EXPECT_TRUE(rv::NetworkProbe::HasDefaultRoute(v4Local, v6Default));
}

TEST_F(ApplicationTest, ReachabilityCanBeOverridden) {
    rv::Application::SetInternetReachabilityOverride(rv::NetworkReachability::NotReachable);
    EXPECT_EQ(rv::Application::internetReachability(), rv::NetworkReachability::NotReachable);
    rv::Application::SetInternetReachabilityOverride(rv::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(rv::Application::internetReachability(),
              rv::NetworkReachability::ReachableViaCarrierDataNetwork);
    rv::Application::SetInternetReachabilityOverride(std::nullopt);
    const auto real = rv::Application::internetReachability();
    // Compares two yes-or-no answers, so the test holds on a machine with or without a network.
    EXPECT_EQ(real == rv::NetworkReachability::ReachableViaLocalAreaNetwork,
              rv::NetworkProbe::HasDefaultRoute());
}

}  // namespace
