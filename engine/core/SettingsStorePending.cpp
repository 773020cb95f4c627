// The settings store's writes: one batch per commit under a write lock, and the queue of
// changes kept while the disk refuses them, folded so it stays bounded and retried later.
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
#include "engine/core/SettingsStore.h"
#include "engine/core/SettingsStoreDetail.h"
namespace rv {
using namespace store_detail;

// Writes one row inside the transaction WriteBatch has opened. The row is replaced whole, so a key
// that changes from text to integer gets its new type code together with its value.
int SettingsStore::WriteValue(const std::string& key, const SettingValue& v) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                                -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, *f);
        } else {
            const auto& s = std::get<std::string>(v);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        rc = sqlite3_step(st);
        // A statement that returns no rows ends with SQLITE_DONE; it becomes SQLITE_OK here so
        // that callers have one success code to test.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Applies one change inside the open transaction and records its effect in `o`. A non-OK result
// makes WriteBatch undo the whole batch, so it is kept for database errors; a transaction whose
// conditions fail is a normal outcome.
int SettingsStore::Step(const Pending& p, Outcome& o) {
    auto run = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            // DELETE FROM settings has no ?1 to bind, and its change carries no key.
            if (!p.key.empty())
                sqlite3_bind_text(st, 1, p.key.c_str(), static_cast<int>(p.key.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    };
    // A read-modify-write of one integer, under the batch's write lock: another instance's
    // credit in between is part of what it adds to.
    auto add = [&](const std::string& key, int32_t delta, int32_t& next) {
        bool present = false;
        int rc = SQLITE_OK;
        const auto current = StoredInt(key, present, rc);
        if (rc != SQLITE_OK) return rc;
        if (present && !current)
            Say("Settings store: '{}' holds no number; the change of {} starts from 0", key, delta);
        // A missing row counts as 0. The sum is made in 64 bits and then clamped: 2147483600 plus
        // 100 is stored as 2147483647 instead of wrapping to a negative number.
        next = Saturate(static_cast<long long>(current.value_or(0)) + delta);
        return WriteValue(key, next);
    };
    switch (p.kind) {
        case Pending::DeleteAll: return run("DELETE FROM settings");
        case Pending::Delete: return run("DELETE FROM settings WHERE key = ?1");
        case Pending::Set: return WriteValue(p.key, p.value);
        case Pending::Add: return add(p.key, std::get<int32_t>(p.value), o.added);
        case Pending::Txn: {
            int rc = SQLITE_OK;
            const auto* failing = p.txn->FirstFailing([&](const std::string& key) {
                StoreTransaction::Look l;
                int r = SQLITE_OK;
                l.number = StoredInt(key, l.present, r);
                // Kept apart from `r` because this runs once per key looked up: a later read that
                // succeeds must not hide an earlier error.
                if (r != SQLITE_OK) rc = r;
                return l;
            });
            if (rc != SQLITE_OK) return rc;
            // No operation has been written yet, so a refused transaction changes nothing, and
            // returning OK lets the rest of the batch commit.
            if (failing) {
                o.refused = true;
                o.why = failing->key;
                return SQLITE_OK;
            }
            for (const auto& op : p.txn->ops()) {
                if (op.kind == StoreTransaction::Op::Add) {
                    int32_t next = 0;
                    rc = add(op.key, std::get<int32_t>(op.value), next);
                    // Recorded before `rc` is tested; if the write failed, WriteBatch blanks all
                    // outcomes anyway.
                    o.written.emplace_back(op.key, next);
                } else {
                    rc = WriteValue(op.key, op.value);
                    o.written.emplace_back(op.key, op.value);
                }
                if (rc != SQLITE_OK) return rc;
            }
            return SQLITE_OK;
        }
    }
    return SQLITE_MISUSE;
}

// Writes the batch all or nothing. `out` has one entry per change, at the same index; after a
// failure the entries are blank, so no caller can take a rolled back value for a stored one.
int SettingsStore::WriteBatch(const std::vector<Pending>& batch, std::vector<Outcome>& out) {
    out.assign(batch.size(), Outcome{});
    if (int f = FaultCode(); f != SQLITE_OK) return f;
    int rc = SQLITE_OK;
    // IMMEDIATE takes the write lock before the first read. A plain BEGIN would take it only at
    // the first write, and another process could change a counter between its read and its write.
    if (!Exec("BEGIN IMMEDIATE", &rc)) return rc;
    rc = Stamp();
    for (size_t i = 0; rc == SQLITE_OK && i < batch.size(); ++i) rc = Step(batch[i], out[i]);
    if (rc == SQLITE_OK) Exec("COMMIT", &rc);
    // Also reached when COMMIT itself fails, which can leave the transaction open; without the
    // rollback the next BEGIN would fail.
    if (rc != SQLITE_OK) {
        Rollback();
        out.assign(batch.size(), Outcome{});
    }
    return rc;
}

// Sets when the next try is due: 100 ms after a lock, which tends to clear soon, and 1000 ms after
// other errors such as a full disk. The change itself must already be in the queue or be put there
// by the caller.
void SettingsStore::Failed(int rc) {
    lastFailBusy_ = IsBusy(rc);
    retryAfter_ = Clock::now() + (lastFailBusy_ ? kBusyRetry : kFailRetry);
    SetStatus(StoreStatus::NotSaving,
              fmt::format("writing to '{}' failed: {}; changes are not being saved (kept and retried)", path_,
                          sqlite3_errstr(rc)));
}

// Writes the whole queue as one batch, reopening the file first if needed. On failure the queue
// stays as it was. On success `outs` has an entry per queued change; with an empty queue it is
// left untouched.
bool SettingsStore::RetryPending(std::vector<Outcome>* outs) {
    if (pending_.empty()) return true;
    // Stays refused until Open resets the flag.
    if (mergeRefused_) return false;
    std::string why;
    if (!db_) {
        if (OpenFile(path_, why, kWriteWaitMs) != OpenResult::Ok) {
            lastFailBusy_ = false;
            retryAfter_ = Clock::now() + kFailRetry;
            // Only Ok is lowered to NotSaving; a store already reported as MemoryOnly keeps that
            // status.
            SetStatus(status_ == StoreStatus::Ok ? StoreStatus::NotSaving : status_,
                      why + "; changes are not being saved (kept and retried)");
            return false;
        }
        if (!profileFromFile_) {
            // This run never read the save: its fresh profile may start a file that holds
            // nothing yet, but never overwrite a player's progress.
            sqlite3_stmt* st = nullptr;
            // Starts as true so that a file that cannot be queried counts as holding progress and
            // is not written over.
            bool holds = true;
            if (sqlite3_prepare_v2(db_, "SELECT 1 FROM settings LIMIT 1", -1, &st, nullptr) == SQLITE_OK)
                holds = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
            if (holds) {
                CloseDb();
                mergeRefused_ = true;
                SetStatus(
                    StoreStatus::MemoryOnly,
                    fmt::format("'{}' could not be read at start; this run's changes stay in memory and "
                                "are not merged into it",
                                path_));
                return false;
            }
        }
    }
    std::vector<Outcome> local;
    std::vector<Outcome>& out = outs ? *outs : local;
    if (int rc = WriteBatch(pending_, out); rc != SQLITE_OK) {
        Failed(rc);
        return false;
    }
    // The increment sits in the condition to count each refusal, and is never zero there. Only
    // transactions are refused, so `txn` is set; this must run before the queue is cleared.
    for (size_t i = 0; i < pending_.size(); ++i)
        if (out[i].refused && ++refusedWhenRetried_)
            Say("Settings store: a kept change was refused when saved ({} no longer holds): {}", out[i].why,
                pending_[i].txn->Describe());
    pending_.clear();
    // The file now holds this run's own rows, so a later reopen must not mistake them for a save
    // that was never read.
    profileFromFile_ = true;
    lastFailBusy_ = false;
    LoadAll();  // the file now holds this run's changes and whatever others wrote
    SetStatus(StoreStatus::Ok, "");
    return true;
}

void SettingsStore::Keep(Pending p) {
    // Bounded: a later set or delete of a key replaces what waits for it; changes of one
    // counter fold into one. A transaction is a wall: what waits before it is what its
    // conditions will be checked against.
    size_t wall = 0;
    // Ends as the index just past the last waiting transaction, or 0 without one; folding below
    // stays at or after it.
    for (size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].kind == Pending::Txn) wall = i + 1;
    if (p.kind == Pending::DeleteAll) {
        pending_.clear();
    } else if (p.kind == Pending::Add) {
        for (size_t i = pending_.size(); i > wall; --i) {
            Pending& q = pending_[i - 1];
            if (q.kind == Pending::DeleteAll) break;
            if (q.key != p.key) continue;
            if (q.kind == Pending::Add ||
                (q.kind == Pending::Set && std::holds_alternative<int32_t>(q.value))) {
                // A waiting Set of 10 and an Add of 3 become a Set of 13; Adds of 5 and 3 become
                // one Add of 8.
                q.value =
                    Saturate(static_cast<long long>(std::get<int32_t>(q.value)) + std::get<int32_t>(p.value));
                return;
            }
            // The newest change of this key is a delete or a set to another type, so the Add is
            // queued behind it and works on its result.
            break;
        }
    } else if (p.kind != Pending::Txn) {
        pending_.erase(
            std::remove_if(pending_.begin() + static_cast<long>(wall), pending_.end(),
                           [&](const Pending& q) { return q.key == p.key && q.kind != Pending::DeleteAll; }),
            pending_.end());
    }
    pending_.push_back(std::move(p));
}

// Returns whether the change reached the file; a store without a path has none and reports
// success. `direct` becomes true only when the change was written at once, without passing through
// the queue.
bool SettingsStore::Commit(Pending p, Outcome* out, bool* direct) {
    if (direct) *direct = false;
    if (path_.empty()) return true;
    // Earlier changes must reach the file first, so the new one joins the queue instead of
    // overtaking it.
    if (!pending_.empty() || !db_) {
        Keep(std::move(p));
        // After a lock, the next tries wait for their time (RetryDue), so that a stream of
        // writes does not wait on the lock once each.
        if (lastFailBusy_ && Clock::now() < retryAfter_) return false;
        std::vector<Outcome> outs;
        const bool saved = RetryPending(&outs);
        if (saved && out && !outs.empty()) *out = outs.back();
        return saved;
    }
    std::vector<Outcome> outs;
    // The batch gets a copy of `p`, which leaves the original to be queued if the write fails.
    if (int rc = WriteBatch({p}, outs); rc != SQLITE_OK) {
        Keep(std::move(p));
        Failed(rc);
        return false;
    }
    if (direct) *direct = true;
    if (out) *out = outs.front();
    return true;
}

// Tries at once, whatever retryAfter_ says, and lets an open connection wait up to 2000 ms for a
// lock.
bool SettingsStore::Flush() {
    if (path_.empty() || pending_.empty()) return true;
    if (db_) sqlite3_busy_timeout(db_, kExitWaitMs);
    const bool saved = RetryPending();
    // Tested again because the retry may have opened or closed the connection. Leaving the long
    // wait in place would let a later write stall a frame for two seconds.
    if (db_) sqlite3_busy_timeout(db_, kWriteWaitMs);
    return saved;
}

// False means changes are still waiting, either because the next try is not due or because it
// failed.
bool SettingsStore::RetryDue() {
    if (path_.empty() || pending_.empty()) return true;
    if (Clock::now() < retryAfter_) return false;
    return RetryPending();
}

}  // namespace rv
