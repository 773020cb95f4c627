// Reads an SQLite write-ahead log without SQLite (the log only: a process must not open and
// close the database file itself behind SQLite's back, which would drop SQLite's locks): which frames SQLite
// would replay (valid salts and checksums, up to the last commit), so that the store can tell its own log
// from one left beside the save by another database, and can read a save whose log it may not open (a
// read-only or full folder where SQLite cannot make the shared-memory index).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv {

class WalFile {
public:
    struct Frame {
        uint32_t page = 0;    // 1-based page number
        uint64_t offset = 0;  // bytes: where the page image starts in the log
    };
    // The header fields of a database file the store cares about (big-endian on disk).
    struct DbHeader {
        uint32_t pageSize = 0;
        uint32_t userVersion = 0;    // the save's identity (see SettingsStore)
        uint32_t applicationId = 0;  // kApplicationId for a store of this game
    };
    static constexpr uint32_t kApplicationId = 0x52645661;  // "RdVa"

    // Reads `walPath`; false when there is no such file (or it cannot be read).
    bool Read(const std::string& walPath);
    bool headerValid() const { return headerValid_; }
    uint32_t pageSize() const { return pageSize_; }
    // The frames SQLite would replay, in log order; empty for a torn or emptied log.
    const std::vector<Frame>& committed() const { return committed_; }
    // The database's size in pages after the last replayed commit (0 without one).
    uint32_t pagesAfterCommit() const { return dbPages_; }
    // The bytes of a replayed frame's page.
    std::string PageImage(const Frame& f) const;

    // The header of a database file's first page (its first bytes), or nullopt when it has none.
    static std::optional<DbHeader> ParseDbHeader(const std::string& page);

    // Why this log cannot be the save's own, or empty when it can. `db` is the database file's
    // header (nullopt: no database file, or an empty one).
    std::string ForeignReason(const std::optional<DbHeader>& db) const;

    // The database as SQLite would see it with this log replayed: the file's bytes with each
    // committed frame written over its page, cut to the committed size, and marked as a
    // plain (rollback-journal) file so that it can be opened in memory.
    // `db` is the database file's bytes.
    std::optional<std::string> ReplayedImage(std::string db) const;

private:
    std::string bytes_;
    bool headerValid_ = false;
    uint32_t pageSize_ = 0;
    uint32_t dbPages_ = 0;
    std::vector<Frame> committed_;
};

}  // namespace rv
