#include "gamedata/recordfile.h"

#include <system_error>

namespace korvane {

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : length_(recordLength) {
    // A directory or a device opens as a stream on some systems; only a regular
    // file can hold records.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    file_.open(path, std::ios::in | std::ios::binary);
    if (file_.is_open()) {
        next_ = 0;
    }
}

std::optional<std::vector<std::uint8_t>> RecordFile::Read(std::size_t recordNumber) {
    std::vector<std::uint8_t> record(length_);
    if (length_ == 0 || !ReadInto(recordNumber, record)) {
        return std::nullopt;
    }
    return record;
}

bool RecordFile::ReadInto(std::size_t recordNumber, std::span<std::uint8_t> record) {
    if (!file_.is_open() || recordNumber == 0 || length_ == 0 || record.size() != length_) {
        return false;
    }
    file_.clear();
    const auto offset = static_cast<std::streamoff>((recordNumber - 1) * length_);
    // The record right after the one read last needs no seek: a seek empties the
    // stream's buffer, and every record would cost a seek and a read of the system.
    if (offset != next_ && !file_.seekg(offset)) {
        next_ = -1;
        return false;
    }
    file_.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(length_));
    if (file_.gcount() != static_cast<std::streamsize>(length_)) {
        next_ = -1;
        return false;
    }
    next_ = offset + static_cast<std::streamoff>(length_);
    return true;
}

} // namespace korvane
