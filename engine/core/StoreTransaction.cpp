// Building, checking and describing a settings transaction.
#include "engine/core/StoreTransaction.h"

#include <fmt/format.h>

namespace rv {

// The names are fixed text for logs; the switch lists each enumerator and leaves the fall-through
// to the line after it.
const char* StoreResultName(StoreResult r) {
    switch (r) {
        case StoreResult::Applied: return "applied";
        case StoreResult::Refused: return "refused";
        case StoreResult::Queued: return "queued";
        case StoreResult::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators, for instance one made by a cast; it reads
    // as a failure.
    return "failed";
}

// Conditions are appended in call order, which is also the order FirstFailing tests them in, so
// the first one added is the first reported. Nothing is checked here; an empty key is caught by
// Valid.
StoreTransaction& StoreTransaction::RequireAtLeast(const std::string& key, int32_t v) {
    conditions_.push_back({Condition::AtLeast, key, v});
    return *this;
}
StoreTransaction& StoreTransaction::RequireEquals(const std::string& key, int32_t v) {
    conditions_.push_back({Condition::Equals, key, v});
    return *this;
}
StoreTransaction& StoreTransaction::RequireNotEquals(const std::string& key, int32_t v) {
    conditions_.push_back({Condition::NotEquals, key, v});
    return *this;
}
// The 0 only fills the field: neither FirstFailing nor Describe reads the value of an Absent
// condition.
StoreTransaction& StoreTransaction::RequireAbsent(const std::string& key) {
    conditions_.push_back({Condition::Absent, key, 0});
    return *this;
}
// An Add always holds an int32_t, and Describe counts on it: std::get throws if the variant holds
// another type.
StoreTransaction& StoreTransaction::AddInt(const std::string& key, int32_t delta) {
    ops_.push_back({Op::Add, key, delta});
    return *this;
}
StoreTransaction& StoreTransaction::SetInt(const std::string& key, int32_t v) {
    ops_.push_back({Op::Set, key, v});
    return *this;
}
StoreTransaction& StoreTransaction::SetFloat(const std::string& key, float v) {
    ops_.push_back({Op::Set, key, v});
    return *this;
}
StoreTransaction& StoreTransaction::SetString(const std::string& key, const std::string& v) {
    ops_.push_back({Op::Set, key, v});
    return *this;
}

// Conditions alone do not make a valid transaction: without an operation there is nothing to
// apply.
bool StoreTransaction::Valid() const {
    if (ops_.empty()) return false;
    for (const auto& c : conditions_)
        if (c.key.empty()) return false;
    for (const auto& o : ops_)
        if (o.key.empty()) return false;
    return true;
}

// Asks `look` once per condition and stops at the first that fails. The pointer returned points
// into conditions_, so adding another condition or destroying the transaction can leave it
// dangling.
const StoreTransaction::Condition* StoreTransaction::FirstFailing(
    const std::function<Look(const std::string&)>& look) const {
    for (const Condition& c : conditions_) {
        const Look l = look(c.key);
        // Three cases come out of this: an absent key gives 0, a stored number gives itself, and a
        // present value that is no number gives an empty optional.
        const std::optional<int32_t> n = l.present ? l.number : std::optional<int32_t>(0);
        bool holds = false;
        switch (c.kind) {
            case Condition::AtLeast: holds = n && *n >= c.value; break;
            case Condition::Equals: holds = n && *n == c.value; break;
            // A value that is no number differs from every integer, so it passes. An absent key
            // reads as 0, so it passes != 1 but fails != 0.
            case Condition::NotEquals: holds = !n || *n != c.value; break;
            // Looks at the row and not at the number: a stored 0 fails here although it passes ==
            // 0.
            case Condition::Absent: holds = !l.present; break;
        }
        if (!holds) return &c;
    }
    return nullptr;
}

std::string StoreTransaction::Describe() const {
    std::string out;
    for (const Condition& c : conditions_) {
        if (!out.empty()) out += ", ";
        switch (c.kind) {
            case Condition::AtLeast: out += fmt::format("{} >= {}", c.key, c.value); break;
            case Condition::Equals: out += fmt::format("{} == {}", c.key, c.value); break;
            case Condition::NotEquals: out += fmt::format("{} != {}", c.key, c.value); break;
            case Condition::Absent: out += fmt::format("{} absent", c.key); break;
        }
    }
    // The colon parts conditions from operations; without conditions the line starts at the first
    // operation, as in "Car2 = 1".
    out += conditions_.empty() ? "" : ": ";
    for (size_t i = 0; i < ops_.size(); ++i) {
        const Op& o = ops_[i];
        if (i) out += ", ";
        if (o.kind == Op::Add) {
            out += fmt::format("{} += {}", o.key, std::get<int32_t>(o.value));
        } else if (auto* n = std::get_if<int32_t>(&o.value)) {
            out += fmt::format("{} = {}", o.key, *n);
        } else if (auto* f = std::get_if<float>(&o.value)) {
            out += fmt::format("{} = {}", o.key, *f);
        } else {
            out += fmt::format("{} = '{}'", o.key, std::get<std::string>(o.value));
        }
    }
    return out;
}

}  // namespace rv
