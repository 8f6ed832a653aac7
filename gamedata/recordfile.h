// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading record n of a file of fixed-length records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

// A file read as fixed-length records counted from 1: record n is bytes
// (n - 1) x length up to n x length - 1. It only reads; opening a missing file
// fails and creates nothing. The file closes when the object goes away.
//
// It reads through the C library's buffered files rather than a file stream: the
// stream's locale machinery costs the program's start-up half a mebibyte and more
// time than the records themselves.
class RecordFile {
public:
    // Opens an existing regular file; IsOpen() tells whether that worked.
    RecordFile(const std::filesystem::path& path, std::size_t recordLength);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }

    // The bytes of record n, or nothing when the file does not hold the whole record
    // (past its end, cut short, or a read error). A record is never padded.
    std::optional<std::vector<std::uint8_t>> Read(std::size_t recordNumber);

    // Read without a new buffer: record n into record, which must be one record long.
    // False, with record's contents unspecified, where Read gives nothing or when the
    // span is not one record long.
    bool ReadInto(std::size_t recordNumber, std::span<std::uint8_t> record);

    // Records n, n + 1, ... into records, whose size is a whole number of records, in one
    // read: the count of whole records read, fewer than records holds where the file
    // ends before them (or on a read error). 0 when records is not a whole number of
    // records long.
    std::size_t ReadFrom(std::size_t recordNumber, std::span<std::uint8_t> records);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // The file's buffer, ours so that it is large enough for a whole catalogue file
    // and needs no look at the file to size it. Made before the file and gone after it.
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::size_t length_;
    long next_ = -1; // where the file stands after the last whole read, or -1
};

} // namespace korvane
