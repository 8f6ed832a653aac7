// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading fixed-length records in any order, across failures, from files written here.
#include "gamedata/recordfile.h"
#include "support/gamedir.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::GameDir;

constexpr std::size_t kLength = 4;

// count records of kLength bytes; byte i of record n (from 1) is n * 16 + i.
std::vector<std::uint8_t> Records(int count) {
    std::vector<std::uint8_t> bytes;
    for (int n = 1; n <= count; ++n) {
        for (std::size_t i = 0; i < kLength; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(n * 16 + static_cast<int>(i)));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Record(int n) {
    const auto all = Records(n);
    return {all.end() - kLength, all.end()};
}

TEST(RecordFile, ReadsRecordsInAnyOrder) {
    GameDir dir(sample::GameData{}, false);
    dir.Write("five.dat", Records(5));
    RecordFile file(dir / "five.dat", kLength);
    ASSERT_TRUE(file.IsOpen());
    for (const int n : {1, 2, 3, 2, 5, 4, 1, 1, 3}) {
        const auto record = file.Read(static_cast<std::size_t>(n));
        ASSERT_TRUE(record.has_value()) << "record " << n;
        EXPECT_EQ(*record, Record(n)) << "record " << n;
    }
}

TEST(RecordFile, ReadsOnCorrectlyAfterAFailedRead) {
    GameDir dir(sample::GameData{}, false);
    // Three whole records and half of a fourth.
    auto bytes = Records(4);
    bytes.resize(3 * kLength + kLength / 2);
    dir.Write("cut.dat", bytes);
    RecordFile file(dir / "cut.dat", kLength);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Read(3), Record(3));
    EXPECT_FALSE(file.Read(4).has_value());
    EXPECT_FALSE(file.Read(4).has_value());
    EXPECT_EQ(file.Read(3), Record(3));
    EXPECT_FALSE(file.Read(9).has_value());
    EXPECT_EQ(file.Read(1), Record(1));
    EXPECT_EQ(file.Read(2), Record(2));
    EXPECT_FALSE(file.Read(0).has_value());
    EXPECT_EQ(file.Read(3), Record(3));
}

TEST(RecordFile, ReadIntoFillsTheCallersBuffer) {
    GameDir dir(sample::GameData{}, false);
    dir.Write("two.dat", Records(2));
    RecordFile file(dir / "two.dat", kLength);
    std::array<std::uint8_t, kLength> record{};
    ASSERT_TRUE(file.ReadInto(2, record));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), Record(2));
    ASSERT_TRUE(file.ReadInto(1, record));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), Record(1));
    EXPECT_FALSE(file.ReadInto(3, record));
    // A buffer that is not one record long is refused.
    std::array<std::uint8_t, kLength + 1> longer{};
    EXPECT_FALSE(file.ReadInto(1, longer));
    std::array<std::uint8_t, kLength - 1> shorter{};
    EXPECT_FALSE(file.ReadInto(1, shorter));
    ASSERT_TRUE(file.ReadInto(2, record));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), Record(2));
}

// Several records in one read, on a file of three and a half records: the count of whole
// records read, each as written; the read after one cut short by the file's end, and
// after a refused one, is right again.
TEST(RecordFile, ReadFromReadsTheWholeRecordsTheFileHolds) {
    GameDir dir(sample::GameData{}, false);
    auto bytes = Records(4);
    bytes.resize(3 * kLength + kLength / 2);
    dir.Write("cut.dat", bytes);
    RecordFile file(dir / "cut.dat", kLength);
    ASSERT_TRUE(file.IsOpen());
    struct Case {
        std::size_t from, bytes, read;
    };
    constexpr Case kCases[] = {
        {1, 3 * kLength, 3}, {1, 2 * kLength, 2}, {3, kLength, 1}, {2, 5 * kLength, 2},
        {2, 2 * kLength, 2}, {4, kLength, 0},     {1, kLength, 1}, {9, 2 * kLength, 0},
        {1, kLength + 1, 0}, {1, 0, 0},           {0, kLength, 0}, {1, 4 * kLength, 3},
        {3, kLength, 1},
    };
    for (const Case& c : kCases) {
        std::vector<std::uint8_t> records(c.bytes, 0xEE);
        EXPECT_EQ(file.ReadFrom(c.from, records), c.read)
            << "from record " << c.from << " into " << c.bytes << " bytes";
        for (std::size_t n = 0; n < c.read; ++n) {
            EXPECT_EQ(
                std::vector<std::uint8_t>(records.begin() + static_cast<long>(n * kLength),
                                          records.begin() + static_cast<long>((n + 1) * kLength)),
                Record(static_cast<int>(c.from + n)))
                << "record " << c.from + n;
        }
    }
}

// Bytes a text-mode read would change: a carriage return before a line feed (dropped on
// Windows) and Ctrl+Z (the end of a text file there).
TEST(RecordFile, ReadsLineEndsAndControlBytesAsWritten) {
    GameDir dir(sample::GameData{}, false);
    const std::vector<std::uint8_t> bytes = {0x0D, 0x0A, 0x1A, 0x00, 0x0A, 0x0D, 0xFF, 0x1A};
    dir.Write("control.dat", bytes);
    RecordFile file(dir / "control.dat", kLength);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Read(1), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kLength));
    EXPECT_EQ(file.Read(2), std::vector<std::uint8_t>(bytes.begin() + kLength, bytes.end()));
    EXPECT_FALSE(file.Read(3).has_value());
}

TEST(RecordFile, MissingFileReadsNothing) {
    GameDir dir(sample::GameData{}, false);
    dir.Write("one.dat", Records(1));
    RecordFile file(dir / "one.dat", kLength);
    EXPECT_EQ(file.Read(1), Record(1));
    RecordFile missing(dir / "none.dat", kLength);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Read(1).has_value());
    // Opening the missing file made none.
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"one.dat 4"});
}

} // namespace
} // namespace korvane
