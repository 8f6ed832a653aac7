// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/recordfile.h"

#include <system_error>

namespace korvane {

namespace {

// The file opened for reading in binary mode. A path's own string is wide on Windows,
// where only the wide open reaches names outside the system's code page.
std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

} // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : length_(recordLength) {
    // A directory or a device opens as a stream on some systems; only a regular
    // file can hold records.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    file_.reset(OpenForReading(path));
    if (file_ != nullptr) {
        constexpr std::size_t kBufferSize = 8192;
        buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
        std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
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
    return record.size() == length_ && ReadFrom(recordNumber, record) == 1;
}

std::size_t RecordFile::ReadFrom(std::size_t recordNumber, std::span<std::uint8_t> records) {
    if (file_ == nullptr || recordNumber == 0 || length_ == 0 || records.empty() ||
        records.size() % length_ != 0) {
        return 0;
    }
    const auto offset = static_cast<long>((recordNumber - 1) * length_);
    // The record right after the one read last needs no seek: a seek empties the
    // file's buffer, and every record would cost a seek and a read of the system.
    // The file stands there only after a whole read, so no end or error is flagged.
    if (offset != next_) {
        std::clearerr(file_.get());
        if (offset < 0 || std::fseek(file_.get(), offset, SEEK_SET) != 0) {
            next_ = -1;
            return 0;
        }
    }
    const std::size_t got = std::fread(records.data(), 1, records.size(), file_.get());
    if (got != records.size()) {
        next_ = -1;
        return got / length_;
    }
    next_ = offset + static_cast<long>(records.size());
    return records.size() / length_;
}

} // namespace korvane
