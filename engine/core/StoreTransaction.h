// A change of several settings that happens wholly or not at all: conditions checked against
// the stored values (not the run's copy) and operations applied under one write lock. A
// purchase is "balance >= price and the car not owned: take the price, own the car, select
// it"; two games on one save can then never both buy with the same coins.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SettingValue.h"

namespace rv {

// What became of a transaction.
enum class StoreResult {
    Applied,  // on disk (or in the memory store by choice) and in the run's view
    Refused,  // a condition did not hold; nothing changed
    Queued,   // the file is busy or refuses writes: kept whole, retried whole (conditions are
              // checked again then); the run's view shows it applied
    Failed,   // nothing changed and nothing is kept (an empty transaction, a store not open)
};
const char* StoreResultName(StoreResult r);  // "applied", "refused", "queued", "failed"

class StoreTransaction {
public:
    struct Condition {
        enum Kind { AtLeast, Equals, NotEquals, Absent } kind;
        std::string key;
        int32_t value = 0;
    };
    struct Op {
        enum Kind { Add, Set } kind;
        std::string key;
        SettingValue value;  // Add: the int32 delta
    };
    // What a condition sees of one key: whether a row is there, and its number if it holds one.
    struct Look {
        bool present = false;
        std::optional<int32_t> number;
    };

    // Conditions. An absent key reads as 0; a value that is no number fails >= and ==.
    StoreTransaction& RequireAtLeast(const std::string& key, int32_t v);
    StoreTransaction& RequireEquals(const std::string& key, int32_t v);
    StoreTransaction& RequireNotEquals(const std::string& key, int32_t v);
    StoreTransaction& RequireAbsent(const std::string& key);
    // Operations, applied in order (an Add after a Set of the same key adds to what was set).
    StoreTransaction& AddInt(const std::string& key, int32_t delta);
    StoreTransaction& SetInt(const std::string& key, int32_t v);
    StoreTransaction& SetFloat(const std::string& key, float v);
    StoreTransaction& SetString(const std::string& key, const std::string& v);

    const std::vector<Condition>& conditions() const { return conditions_; }
    const std::vector<Op>& ops() const { return ops_; }
    bool Valid() const;  // has an operation, and no empty key

    // The first condition that does not hold for `look`, or null when all hold.
    const Condition* FirstFailing(const std::function<Look(const std::string&)>& look) const;
    // One line for the log: "TotalCurrency >= 800, Car2 != 1: TotalCurrency += -800, Car2 = 1".
    std::string Describe() const;

private:
    std::vector<Condition> conditions_;
    std::vector<Op> ops_;
};

}  // namespace rv
