// The main menu's records panel after a run: back from a two-way run's end dialog, the
// panel opens at the location chosen and shows the bests the run set; the next location
// has none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/main/RunnerFixture.h"

namespace {

using nlohmann::json;

class RecordsPanelRun : public rvtest::RunnerFixture {
protected:
    static std::string Text(const json& dump, const std::string& path) {
        const json& o = dump["objects"];
        return o.contains(path) && o[path].contains("text") ? o[path]["text"].get<std::string>() : "<none>";
    }
    static bool Active(const json& dump, const std::string& path) {
        const json& o = dump["objects"];
        return o.contains(path) && o[path]["active"].get<bool>();
    }
};

TEST_F(RecordsPanelRun, ShowsTheBestsARunSetAtItsLocation) {
    // A two-way run at the fourth location (the one chosen), ended by a crash whose revive
    // offer runs out; then the menu and its records panel, and the next location.
    const std::string script =
        R"([{"at":2.0,"keydown":"Up"},{"at":8.0,"call":"PlayerCar.DisableController"},)" +
        DumpStep(13.8, "end.json") +
        R"(,{"at":14.0,"click":"Btn_Menu"},{"at":17.0,"click":"Btn_ClosePromo"},)"
        R"({"at":17.3,"click":"Btn_Records"},)" +
        DumpStep(18.0, "records.json") + R"(,{"at":18.2,"click":"Btn_RecordsNext"},)" +
        DumpStep(18.6, "next.json") + R"(,{"at":18.7,"quit":true}])";
    auto r = Run(script, "--seconds 30 --scene Level4 --set GameMode=i:1 --set CurrentLocation=i:3");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const json end = ReadDump("end.json");
    ASSERT_TRUE(end.is_object());
    const json& last = end["game"]["progress"]["lastRun"];
    ASSERT_TRUE(last.is_object()) << end["game"]["progress"].dump();
    ASSERT_GT(last["distance"].get<int>(), 0);

    const json menu = ReadDump("records.json");
    ASSERT_TRUE(menu.is_object());
    const std::string panel = "Canvas/RecordsPanel/Body/";
    ASSERT_TRUE(Active(menu, "Canvas/RecordsPanel")) << "the records panel is not up";
    EXPECT_FALSE(Active(menu, "Canvas/MainMenu_Panel"));
    // The two-way row shows the run's figures as the end dialog did; the other modes have none.
    const json& summary = end["objects"];
    for (const char* stat : {"Distance", "TopSpeed", "NearMisses", "Time"}) {
        const std::string endRow = std::string("Canvas/endDialog/Panel/") + stat + "Row/Value";
        ASSERT_TRUE(summary.contains(endRow)) << endRow;
    }
    EXPECT_EQ(Text(menu, panel + "Mode1/distance"), std::to_string(last["distance"].get<int>()) + " m");
    EXPECT_EQ(Text(menu, panel + "Mode1/topSpeed"), std::to_string(last["topSpeed"].get<int>()) + " km/h");
    EXPECT_EQ(Text(menu, panel + "Mode1/time"), Text(end, "Canvas/endDialog/Panel/TimeRow/Value"));
    EXPECT_EQ(Text(menu, panel + "Mode0/distance"), "-");
    EXPECT_EQ(Text(menu, panel + "Mode6/time"), "-");
    EXPECT_FALSE(Active(menu, panel + "None"));

    // The next location (the first again, past the last) has no best yet.
    const json next = ReadDump("next.json");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(Text(next, panel + "Mode1/distance"), "-");
    EXPECT_TRUE(Active(next, panel + "None"));
}

}  // namespace
