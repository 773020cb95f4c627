// The run's tuning file as one table of keys; reading, checking and the cache are
// rv::TuningFile's (a file is checked whole before use).
#include "game/core/RunTuning.h"

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

// The table is built on the first call and then kept, so parsing, loading and the current tuning
// all work from one set of keys and ranges. The lambda fills a local table first because the kept
// one is const.
const rv::TuningFile<RunTuning>& RunTuning::Table() {
    static const rv::TuningFile<RunTuning> table = [] {
        rv::TuningFile<RunTuning> t("RunTuning", "highway/RunTuning.json", &RunTuning::Defaults);
        // The file's own wording of a fault ("<key> is not a (whole) number in lo..hi"), kept for
        // its readers.
        t.wording = rv::TuningWording::Range;
        // Each entry ties a JSON key to its field, with the lowest and highest value accepted;
        // 1001 for coinValue is out of range and rejects the whole file. Some lower bounds sit
        // above 0 for a reason: a rateUsCadence of 0 would give no n-th run end, and a
        // reviveFillStep of 0 would never empty the bar. Ranges are given per key, so related
        // values must be kept in step by hand: the built-in fill step of 0.02 empties a full bar
        // in 50 steps, which at 0.06 s each take 3 s, the same as reviveOfferSeconds.
        t.Add("coinValue", &RunTuning::coinValue, 0, 1000, "coins earned per road coin picked up")
            .Add("nearMissValue", &RunTuning::nearMissValue, 0, 10000, "coins earned per near miss")
            .Add("reviveChances", &RunTuning::reviveChances, 0, 10, "crashes a run survives with a revive")
            .Add("reviveOfferDelay", &RunTuning::reviveOfferDelay, 0.0f, 10.0f,
                 "s from a crash to the revive offer")
            .Add("reviveOfferSeconds", &RunTuning::reviveOfferSeconds, 0.5f, 30.0f,
                 "s the revive offer stays open")
            .Add("reviveFillStepSeconds", &RunTuning::reviveFillStepSeconds, 0.01f, 1.0f,
                 "s per step of the revive offer's fill bar")
            .Add("reviveFillStep", &RunTuning::reviveFillStep, 0.001f, 1.0f,
                 "fill (of a full bar, 1) removed per step")
            .Add("errorDialogSeconds", &RunTuning::errorDialogSeconds, 0.0f, 10.0f,
                 "s an advert-error dialog shows before the run ends")
            .Add("runEndDelay", &RunTuning::runEndDelay, 0.0f, 10.0f,
                 "s from a fatal crash to the end screen")
            .Add("vrRetryDelay", &RunTuning::vrRetryDelay, 0.0f, 10.0f,
                 "s from the VR end screen to the automatic retry")
            .Add("rateUsCadence", &RunTuning::rateUsCadence, 1, 100,
                 "the rate-us dialog at every n-th phone run end")
            .Add("magnetSeconds", &RunTuning::magnetSeconds, 0.0f, 60.0f, "s a magnet pickup lasts")
            .Add("enableControllerDelay", &RunTuning::enableControllerDelay, 0.0f, 10.0f,
                 "s from the spawn to the player's control")
            .Add("trafficStartKmh", &RunTuning::trafficStartKmh, 0.0f, 300.0f,
                 "km/h: traffic starts the first time the car goes faster")
            .Add("straightenKmh", &RunTuning::straightenKmh, 0.0f, 300.0f,
                 "km/h: below it the car is held straight")
            .Add("autoRunKmh", &RunTuning::autoRunKmh, 0.0f, 300.0f,
                 "km/h: below it the car is pushed to the rolling speed")
            .Add("autoRunSpeed", &RunTuning::autoRunSpeed, 0.0f, 50.0f,
                 "the rolling speed, units/s along the road");
        return t;
    }();
    return table;
}

bool RunTuning::Parse(const std::string& jsonText, RunTuning& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
RunTuning RunTuning::LoadFile(const std::string& path) { return Table().LoadFile(path); }
// RunState::BeginRun copies reviveChances from here at the start of a run, so tuning changed later
// does not alter the chances of a run already in progress.
const RunTuning& RunTuning::Get() { return Table().Get(rv::Application::dataPath()); }
void RunTuning::Set(const RunTuning& t) { Table().Set(t); }
void RunTuning::ResetCached() { Table().ResetCached(); }

}  // namespace game
