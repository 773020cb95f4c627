// The write-ahead log's layout: a 32-byte header (magic, version, page size, checkpoint
// sequence, two salts, a checksum of the first 24 bytes), then frames of a 24-byte header
// (page number, database size after a commit or 0, the two salts, a running checksum) and
// one page. A frame counts only when its salts match the header's and the checksum chain
// holds; SQLite replays the frames up to the last commit that does.
#include "engine/core/WalFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace rv {
namespace {
constexpr uint32_t kMagicLittle = 0x377f0682, kMagicBig = 0x377f0683;
constexpr size_t kWalHeader = 32, kFrameHeader = 24;

uint32_t Be32(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// SQLite's log checksum: over 32-bit words taken in the byte order the magic names.
void Checksum(bool bigEndian, const std::string& b, size_t at, size_t n, uint32_t& s1, uint32_t& s2) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    auto word = [&](size_t i) {
        const unsigned char* q = p + i;
        return bigEndian
                   ? (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | uint32_t(q[3])
                   : (uint32_t(q[3]) << 24) | (uint32_t(q[2]) << 16) | (uint32_t(q[1]) << 8) | uint32_t(q[0]);
    };
    for (size_t i = 0; i + 8 <= n; i += 8) {
        s1 += word(i) + s2;
        s2 += word(i + 4) + s1;
    }
}

bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}
}  // namespace

bool WalFile::Read(const std::string& walPath) {
    bytes_.clear();
    committed_.clear();
    headerValid_ = false;
    pageSize_ = dbPages_ = 0;
    if (!ReadWhole(walPath, bytes_)) return false;
    if (bytes_.size() < kWalHeader) return true;
    const uint32_t magic = Be32(bytes_, 0);
    if (magic != kMagicLittle && magic != kMagicBig) return true;
    const bool big = magic == kMagicBig;
    const uint32_t pageSize = Be32(bytes_, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) || Be32(bytes_, 4) != 3007000)
        return true;
    uint32_t s1 = 0, s2 = 0;
    Checksum(big, bytes_, 0, 24, s1, s2);
    if (s1 != Be32(bytes_, 24) || s2 != Be32(bytes_, 28)) return true;
    headerValid_ = true;
    pageSize_ = pageSize;
    const uint32_t salt1 = Be32(bytes_, 16), salt2 = Be32(bytes_, 20);
    std::vector<Frame> group;
    for (size_t at = kWalHeader; at + kFrameHeader + pageSize <= bytes_.size();
         at += kFrameHeader + pageSize) {
        const uint32_t page = Be32(bytes_, at), after = Be32(bytes_, at + 4);
        if (page == 0 || Be32(bytes_, at + 8) != salt1 || Be32(bytes_, at + 12) != salt2) break;
        Checksum(big, bytes_, at, 8, s1, s2);
        Checksum(big, bytes_, at + kFrameHeader, pageSize, s1, s2);
        if (s1 != Be32(bytes_, at + 16) || s2 != Be32(bytes_, at + 20)) break;
        group.push_back({page, at + kFrameHeader});
        if (after != 0) {
            committed_.insert(committed_.end(), group.begin(), group.end());
            group.clear();
            dbPages_ = after;
        }
    }
    return true;
}

std::string WalFile::PageImage(const Frame& f) const { return bytes_.substr(f.offset, pageSize_); }

std::optional<WalFile::DbHeader> WalFile::ParseDbHeader(const std::string& page) {
    if (page.size() < 100 || page.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
        return std::nullopt;
    DbHeader h;
    const auto* p = reinterpret_cast<const unsigned char*>(page.data());
    h.pageSize = (uint32_t(p[16]) << 8) | p[17];
    if (h.pageSize == 1) h.pageSize = 65536;
    h.userVersion = Be32(page, 60);
    h.applicationId = Be32(page, 68);
    return h;
}

std::string WalFile::ForeignReason(const std::optional<DbHeader>& db) const {
    if (committed_.empty()) return {};  // SQLite replays nothing from it
    if (!db) return "there is no database beside it";
    if (db->pageSize != pageSize_)
        return fmt::format("its pages are {} bytes, the save's {}", pageSize_, db->pageSize);
    // A save from before stores were marked: nothing to compare with, and its own log after
    // a crash must be replayed.
    if (db->applicationId != kApplicationId || db->userVersion == 0) return {};
    // This store rewrites the first page in every commit it makes, so each of its commits
    // carries the save's identity.
    bool sawFirstPage = false;
    for (const Frame& f : committed_) {
        if (f.page != 1) continue;
        sawFirstPage = true;
        auto h = ParseDbHeader(PageImage(f));
        if (!h || h->applicationId != db->applicationId || h->userVersion != db->userVersion)
            return fmt::format("it was written for another save (identity {:08x}, the save's {:08x})",
                               h ? h->userVersion : 0u, db->userVersion);
    }
    if (!sawFirstPage) return "none of its commits carries the save's identity";
    return {};
}

std::optional<std::string> WalFile::ReplayedImage(std::string image) const {
    if (!committed_.empty()) {
        const size_t size = size_t(dbPages_) * pageSize_;
        if (image.size() < size) image.resize(size, '\0');
        for (const Frame& f : committed_) {
            const size_t at = size_t(f.page - 1) * pageSize_;
            if (at + pageSize_ > image.size()) image.resize(at + pageSize_, '\0');
            image.replace(at, pageSize_, bytes_, f.offset, pageSize_);
        }
        image.resize(size);
    }
    if (image.size() < 100) return std::nullopt;
    image[18] = image[19] = 1;  // read and write versions: rollback journal
    return image;
}

}  // namespace rv
