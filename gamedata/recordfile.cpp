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
}

std::optional<std::vector<std::uint8_t>> RecordFile::Read(std::size_t recordNumber) {
    if (!file_.is_open() || recordNumber == 0 || length_ == 0) {
        return std::nullopt;
    }
    file_.clear();
    const auto offset = static_cast<std::streamoff>((recordNumber - 1) * length_);
    if (!file_.seekg(offset)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> record(length_);
    file_.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(length_));
    if (file_.gcount() != static_cast<std::streamsize>(length_)) {
        return std::nullopt;
    }
    return record;
}

} // namespace korvane
