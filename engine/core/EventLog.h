// The recorder of what a run did, in order: log lines, sounds played, URLs opened and
// scenes loaded. The scenario runner writes it into its dump; tests read it.
#pragma once
#include <string>
#include <vector>

namespace rv {

struct RecordedEvent {
    double t = 0;      // real seconds since start
    std::string kind;  // "log", "sound", "url", "scene"
    std::string text;
};

class EventLog {
public:
    static void Record(std::string kind, std::string text);
    // Off: Record keeps nothing. The game turns it off when no dump will be written, so a
    // long session does not carry its whole history in memory (on by default for tests).
    static void SetRecording(bool on);
    static bool Recording();
    static const std::vector<RecordedEvent>& All();
    static void Clear();
    // Number of recorded events of one kind whose text equals `text`.
    static int Count(const std::string& kind, const std::string& text);
    static bool Contains(const std::string& kind, const std::string& textPart);
};

}  // namespace rv
