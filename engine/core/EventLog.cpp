/*
 * Keeps a bounded in-memory list of timestamped events in the order recorded. Record appends while
 * recording is on, and the queries scan that same list.
 */
#include "engine/core/EventLog.h"

#include "engine/core/Time.h"

namespace rv {
namespace {
std::vector<RecordedEvent>& Store() {
    static std::vector<RecordedEvent> events;
    return events;
}
// A long autopilot run must not grow without end; the oldest lines go first.
constexpr size_t kMaxEvents = 200000;
bool gRecording = true;
}  // namespace

void EventLog::SetRecording(bool on) {
    gRecording = on;
    if (!on) {
        Store().clear();
        // clear() alone keeps the capacity; this asks for the memory back.
        Store().shrink_to_fit();
    }
}
bool EventLog::Recording() { return gRecording; }

void EventLog::Record(std::string kind, std::string text) {
    if (!gRecording) return;
    auto& s = Store();
    // Dropping a tenth at once (200000 entries become 180000) means the costly shift of the vector
    // happens once per 20000 records, not on each one.
    if (s.size() >= kMaxEvents) s.erase(s.begin(), s.begin() + kMaxEvents / 10);
    s.push_back({Time::RealtimeSinceStartup(), std::move(kind), std::move(text)});
}
// Refers to the live list, so a later Record may invalidate iterators into it.
const std::vector<RecordedEvent>& EventLog::All() { return Store(); }
void EventLog::Clear() { Store().clear(); }
int EventLog::Count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (auto& e : Store())
        if (e.kind == kind && e.text == text) ++n;
    return n;
}
bool EventLog::Contains(const std::string& kind, const std::string& textPart) {
    for (auto& e : Store())
        if (e.kind == kind && e.text.find(textPart) != std::string::npos) return true;
    return false;
}

}  // namespace rv
