// The settings store over SQLite: its life (close, status, the last quiet flush), typed reads
// of rows written by any version (or by hand), the run's view and the public get/set/apply
// calls. Opening is in SettingsStoreOpen.cpp, the kept-and-retried writes in
// SettingsStorePending.cpp.
#include "engine/core/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SettingsStoreDetail.h"
namespace rv {
using namespace store_detail;

namespace {
// Whole-text decimal numbers only: "5000", " 12.5", "1e3" are numbers, "12abc", "0x10" and ""
// are not.
std::optional<double> NumberFromText(const std::string& s) {
    // strtod itself accepts hexadecimal, "inf" and "nan"; all of these contain an x or an n, which
    // no plain decimal does.
    if (s.empty() || s.find_first_of("xXnN") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // Rejects text with no number at its start, with anything after the number (even a trailing
    // space), or too large for a double: "1e999" comes back infinite.
    if (end == s.c_str() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Turns a double into a 32-bit integer and logs it: 5000.7 gives 5000, 3e9 gives 2147483647. The
// clamp to 9.0e18 comes before the cast because converting a double outside the long long range is
// undefined.
std::optional<int32_t> IntFromDouble(const std::string& key, double d, const char* from) {
    if (!std::isfinite(d)) return std::nullopt;
    // Cut toward zero: a fraction of a coin is never credited.
    const long long r = static_cast<long long>(std::trunc(std::clamp(d, -9.0e18, 9.0e18)));
    const int32_t v = Saturate(r);
    Say("Settings store: '{}' holds {} {} for an integer; read as {}", key, from, d, v);
    return v;
}

// The value of a row as the type its type code names, converting where the meaning is
// clear (a float or numeric text for an integer, ...) with a log line; nullopt when the row
// holds nothing usable.
std::optional<SettingValue> ReadRow(const std::string& key, sqlite3_stmt* st) {
    // The storage class is read before any text is fetched, since SQLite leaves the column type
    // undefined once a value has been converted.
    const int storage = sqlite3_column_type(st, 2);
    if (storage == SQLITE_NULL) {
        Say("Settings store: '{}' has no value; ignored", key);
        return std::nullopt;
    }
    auto text = [&] {
        // The text is fetched before its length so that the byte count belongs to the converted
        // text. Building the string from that count keeps embedded zero bytes.
        const unsigned char* t = sqlite3_column_text(st, 2);
        const int n = sqlite3_column_bytes(st, 2);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
    };
    // A type code that is not stored as an integer becomes -1, so it takes the same path as an
    // unknown code.
    int type = sqlite3_column_type(st, 1) == SQLITE_INTEGER ? sqlite3_column_int(st, 1) : -1;
    if (type != kInt && type != kFloat && type != kString) {
        // A row written by hand or by another tool: the value's own kind decides.
        type = storage == SQLITE_INTEGER ? kInt : storage == SQLITE_FLOAT ? kFloat : kString;
        Say("Settings store: '{}' has no valid type code; read as {}", key,
            type == kInt     ? "an integer"
            : type == kFloat ? "a float"
                             : "a string");
    }
    switch (type) {
        case kInt: {
            if (storage == SQLITE_INTEGER) {
                const long long v = sqlite3_column_int64(st, 2);
                if (v != Saturate(v))
                    Say("Settings store: '{}' = {} is outside the 32-bit range; read as {}", key, v,
                        Saturate(v));
                return SettingValue(Saturate(v));
            }
            if (storage == SQLITE_FLOAT) {
                // Only an infinite float fails here. The break leads to the final log line and
                // nullopt, so the key stays out of the view and reads give their default.
                if (auto v = IntFromDouble(key, sqlite3_column_double(st, 2), "the float"))
                    return SettingValue(*v);
                break;
            }
            const std::string s = text();
            if (auto d = NumberFromText(s))
                if (auto v = IntFromDouble(key, *d, "the text")) return SettingValue(*v);
            Say("Settings store: '{}' holds the text '{}' for an integer; ignored", key, s);
            return SettingValue(s);  // kept as it is: an integer read gives its default
        }
        case kFloat: {
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st, 2);
                // Clamped while still a double, because casting a value beyond the float range is
                // undefined: 1e300 becomes the largest float.
                const double c = std::clamp(d, -double(std::numeric_limits<float>::max()),
                                            double(std::numeric_limits<float>::max()));
                if (storage == SQLITE_INTEGER || c != d)
                    Say("Settings store: '{}' = {} read as the float {}", key, d, float(c));
                return SettingValue(static_cast<float>(c));
            }
            const std::string s = text();
            // Numeric text beyond the float range is not clamped as a stored number would be. It
            // stays text, so GetFloat gives its default.
            if (auto d = NumberFromText(s); d && std::fabs(*d) <= std::numeric_limits<float>::max()) {
                Say("Settings store: '{}' holds the text '{}' for a float; read as {}", key, s, float(*d));
                return SettingValue(static_cast<float>(*d));
            }
            Say("Settings store: '{}' holds the text '{}' for a float; ignored", key, s);
            return SettingValue(s);
        }
        // String rows: SQLite renders a stored number as text, so the integer 5 reads as "5". A
        // blob's bytes are taken as they are.
        default:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB)
                Say("Settings store: '{}' holds a number for a string; read as its text", key);
            return SettingValue(text());
    }
    Say("Settings store: '{}' holds nothing usable; ignored", key);
    return std::nullopt;
}

// The number a row holds for an integer read, whatever its type code says; nullopt when it
// holds none. `exact` is false when the stored form was not a 32-bit integer.
std::optional<int32_t> IntOfColumn(const std::string& key, sqlite3_stmt* st, int col, bool& exact) {
    exact = false;
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER: {
            const long long v = sqlite3_column_int64(st, col);
            if (v != Saturate(v)) {
                Say("Settings store: '{}' = {} is outside the 32-bit range; read as {}", key, v, Saturate(v));
                return Saturate(v);
            }
            exact = true;
            return static_cast<int32_t>(v);
        }
        case SQLITE_FLOAT: return IntFromDouble(key, sqlite3_column_double(st, col), "the float");
        case SQLITE_NULL: return std::nullopt;
        default: {
            const unsigned char* t = sqlite3_column_text(st, col);
            const std::string s = t ? std::string(reinterpret_cast<const char*>(t),
                                                  static_cast<size_t>(sqlite3_column_bytes(st, col)))
                                    : std::string();
            if (auto d = NumberFromText(s)) return IntFromDouble(key, *d, "the text");
            return std::nullopt;
        }
    }
}

// The number a value of the run's view holds for an integer read.
std::optional<int32_t> IntOfValue(const SettingValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    double d = 0;
    if (auto* f = std::get_if<float>(&v)) {
        d = *f;
    } else if (auto n = NumberFromText(std::get<std::string>(v))) {
        d = *n;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return Saturate(static_cast<long long>(std::trunc(std::clamp(d, -9.0e18, 9.0e18))));
}

std::string ValueText(const SettingValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return fmt::format("the float {}", *f);
    return fmt::format("the text '{}'", std::get<std::string>(v));
}
}  // namespace

const char* StoreStatusName(StoreStatus s) {
    switch (s) {
        case StoreStatus::Ok: return "ok";
        case StoreStatus::NotSaving: return "not saving";
        case StoreStatus::MemoryOnly: return "memory only";
    }
    return "ok";
}

void SettingsStore::InjectFault(StoreFault fault) { gFault = fault; }

// Does not go through Close(), which would log an error if writes remained. quiet_ silences
// SetStatus; gSilent is not a member and outlives this store, so it is set back afterwards.
SettingsStore::~SettingsStore() {
    // At process exit the log may already be gone: one last quiet try, then close.
    if (!pending_.empty()) {
        quiet_ = gSilent = true;
        Flush();
        gSilent = false;
    }
    CloseDb();
}

void SettingsStore::Rollback() {
    // Autocommit is off only inside a transaction. The test matters because SQLite may already
    // have rolled back by itself after some errors, and a ROLLBACK with no transaction open is an
    // error.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SettingsStore::CloseDb() {
    // close_v2 accepts a connection that still has unfinalized statements and frees it when the
    // last of them goes. The null db_ then tells the other methods that there is no file to work
    // on; the view in cache_ stays.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsStore::Close() {
    // The flush has to come before CloseDb, while there is still a connection to write through.
    if (!Flush())
        Log::Error("Settings store: {} change(s) could not be saved to '{}' ({})", pending_.size(), path_,
                   statusMessage_);
    CloseDb();
    open_ = false;
}

// Logs changes of state, not each failure: a new message under an unchanged failing status is
// stored for statusMessage() but not logged, so repeated retries do not fill the log.
void SettingsStore::SetStatus(StoreStatus s, const std::string& message) {
    if (s == status_ && message == statusMessage_) return;
    const StoreStatus was = status_;
    status_ = s;
    statusMessage_ = message;
    if (quiet_) return;
    if (s == StoreStatus::Ok) Log::Info("Settings store: saving to '{}' again", path_);
    else if (was != s) Log::Error("Settings store: {}", message);
}

bool SettingsStore::Exec(const char* sql, int* rcOut) {
    // An injected fault is returned in place of running the statement, so the database is not
    // touched. Freeing err is fine when it is still null.
    int rc = FaultCode();
    char* err = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rcOut) *rcOut = rc;
    return rc == SQLITE_OK;
}

void SettingsStore::LoadAll() {
    // Clearing first drops keys that another instance has deleted from the file. Kept writes are
    // not put back here; a caller that may have some must replay them, as Reload does.
    cache_.clear();
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) {
            Say("Settings store: a row without a key; ignored");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        if (auto v = ReadRow(key, st)) cache_[key] = std::move(*v);
    }
    sqlite3_finalize(st);
}

void SettingsStore::Reload() {
    // Without a connection the view is the only copy of the values, and LoadAll would empty it.
    if (!db_) return;
    LoadAll();
    // Writes still waiting stay this run's truth.
    for (const Pending& p : pending_) ApplyToView(p);
}

// Tells a missing key from one whose value is no number: text such as "abc" gives present with an
// empty number.
StoreTransaction::Look SettingsStore::LookInView(const std::string& key) const {
    StoreTransaction::Look l;
    auto it = cache_.find(key);
    if (it == cache_.end()) return l;
    l.present = true;
    l.number = IntOfValue(it->second);
    return l;
}

// Checks every condition before the first operation, so a refusal leaves the view untouched and
// `why` names the failing condition's key. Operations then run in order, each seeing the ones
// before it: with a Set to 100 followed by an Add of -30, the key ends at 70.
bool SettingsStore::ApplyTxnToView(const StoreTransaction& t, std::string* why) {
    if (const auto* c = t.FirstFailing([this](const std::string& k) { return LookInView(k); })) {
        if (why) *why = c->key;
        return false;
    }
    for (const auto& op : t.ops()) {
        if (op.kind == StoreTransaction::Op::Add)
            cache_[op.key] = Saturate(static_cast<long long>(GetInt(op.key)) + std::get<int32_t>(op.value));
        else cache_[op.key] = op.value;
    }
    return true;
}

// Replays one kept write onto the view. Add is relative, so it must run only once on freshly
// loaded values; a second pass would count the delta twice. A transaction whose conditions no
// longer hold changes nothing.
void SettingsStore::ApplyToView(const Pending& p) {
    switch (p.kind) {
        case Pending::Set: cache_[p.key] = p.value; break;
        case Pending::Delete: cache_.erase(p.key); break;
        case Pending::DeleteAll: cache_.clear(); break;
        case Pending::Add:
            cache_[p.key] = Saturate(static_cast<long long>(GetInt(p.key)) + std::get<int32_t>(p.value));
            break;
        case Pending::Txn: ApplyTxnToView(*p.txn, nullptr); break;
    }
}

// Reads the file rather than the view, so it sees what other instances have stored. A missing row
// or a NULL value leaves `present` false; a row without a usable number sets it and returns
// nullopt.
std::optional<int32_t> SettingsStore::StoredInt(const std::string& key, bool& present, int& rc) {
    present = false;
    sqlite3_stmt* st = nullptr;
    std::optional<int32_t> out;
    rc = sqlite3_prepare_v2(db_, "SELECT type, value FROM settings WHERE key = ?1", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && sqlite3_column_type(st, 1) != SQLITE_NULL) {
            present = true;
            bool exact = false;
            out = IntOfColumn(key, st, 1, exact);
        }
        // A row and no row are both successful reads, so both become SQLITE_OK and the caller has
        // only real errors to handle.
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(st);
    return out;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    const auto n = IntOfValue(it->second);
    // insert reports true only for a key not seen before, which limits the log to one line per
    // key. The view keeps the original value, so each later read converts it again, silently.
    if (converted_.insert(key).second) {
        if (n)
            Say("Settings store: '{}' holds {} for an integer; read as {}", key, ValueText(it->second), *n);
        else Say("Settings store: '{}' holds {} for an integer; ignored", key, ValueText(it->second));
    }
    return n ? *n : def;
}
// Converts nothing, unlike GetInt: after SetInt(key, 3), GetFloat(key, 1) returns 1. GetString is
// just as strict.
float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}
void SettingsStore::SetInt(const std::string& key, int32_t v) {
    // The view changes before the commit, so the new value is readable for the rest of the run
    // even if the write has to be kept for later. The other setters and the deletes do the same.
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}
void SettingsStore::SetFloat(const std::string& key, float v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}
void SettingsStore::SetString(const std::string& key, const std::string& v) {
    cache_[key] = v;
    Commit({Pending::Set, key, v, nullptr});
}

int32_t SettingsStore::AddInt(const std::string& key, int32_t delta) {
    // Computed before Commit, because a retry inside it can reload the view with this delta
    // already included, and adding it afterwards would count it twice.
    const int32_t local = Saturate(static_cast<long long>(GetInt(key)) + delta);
    Outcome o;
    bool direct = false;
    const bool saved = Commit({Pending::Add, key, delta, nullptr}, &o, &direct);
    if (saved && !direct && !path_.empty()) return GetInt(key, local);  // the retry reloaded the file's sum
    // If the view holds 100 while another instance has raised the file to 150, adding 20 returns
    // 170 when written directly. When the write is only kept, it returns 120 from the view.
    const int32_t next = saved && direct ? o.added : local;
    cache_[key] = next;
    return next;
}

StoreResult SettingsStore::Apply(const StoreTransaction& t) {
    if (!open_ || !t.Valid()) {
        Say("Settings store: a change that cannot be made ({}): {}",
            open_ ? "empty or unnamed" : "store not open", t.Describe());
        return StoreResult::Failed;
    }
    // Holds its own copy of the transaction, since a queued one outlives the caller's reference.
    auto p = Pending{Pending::Txn, "", 0, std::make_shared<const StoreTransaction>(t)};
    std::string why;
    // With no file the view is the whole store, so the answer is final and nothing is queued.
    if (path_.empty()) return ApplyTxnToView(t, &why) ? StoreResult::Applied : StoreResult::Refused;
    // Written directly only when nothing is waiting; otherwise this change would overtake older
    // writes that its conditions may depend on.
    if (pending_.empty() && db_) {
        std::vector<Outcome> outs;
        if (int rc = WriteBatch({p}, outs); rc == SQLITE_OK) {
            const Outcome& o = outs.front();
            if (o.refused) {
                Note("Settings store: refused ({} does not hold): {}", o.why, t.Describe());
                // Another instance may have spent or bought meanwhile: the view follows the file.
                LoadAll();
                return StoreResult::Refused;
            }
            // Takes the values the file ended up with instead of applying the operations to the
            // view, so sums include what other instances added.
            for (const auto& [k, v] : o.written) cache_[k] = v;
            return StoreResult::Applied;
        } else {
            Failed(rc);
        }
    }
    // Kept: the run's view shows it applied if it holds there, and the file checks it again.
    if (!ApplyTxnToView(t, &why)) {
        Note("Settings store: refused ({} does not hold): {}", why, t.Describe());
        return StoreResult::Refused;
    }
    // True when the direct attempt above has just failed, so it is not repeated at once. It must
    // be read before Keep, which adds to pending_.
    const bool justFailed = pending_.empty() && db_;
    Keep(std::move(p));
    // After a lock, no new attempt is made until retryAfter_ has passed; after other failures the
    // whole queue is tried now.
    if (!justFailed && !(lastFailBusy_ && Clock::now() < retryAfter_)) {
        std::vector<Outcome> outs;
        // Writes are kept in order and this one was queued last, so its outcome is the last one.
        if (RetryPending(&outs)) return outs.back().refused ? StoreResult::Refused : StoreResult::Applied;
    }
    return StoreResult::Queued;
}

// Asks the view, so a row with a NULL value counts as absent, while text that no integer read can
// use counts as present.
bool SettingsStore::HasKey(const std::string& key) const { return cache_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    cache_.erase(key);
    // Committed even if the view had no such key, as another instance may have stored it in the
    // file since the last load.
    Commit({Pending::Delete, key, 0, nullptr});
}

void SettingsStore::DeleteAll() {
    cache_.clear();
    Commit({Pending::DeleteAll, "", 0, nullptr});
}

}  // namespace rv
