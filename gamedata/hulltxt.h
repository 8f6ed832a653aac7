// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The items of hull.txt, the text roster.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace korvane {

// Reads a text file as a stream of items. Items are separated by commas or line ends
// (LF, CRLF or CR); blanks and tabs around an item are not part of it; a
// double-quoted item may hold commas and blanks; an empty item between two separators
// is empty text. A blank line, one that holds nothing or only blanks and tabs before
// its line end (or the end of the file), holds no item: players part the races' blocks
// with them. A line with a comma or a quote on it is not blank. A UTF-8 byte-order mark
// at the start is skipped, and a line end right before the end of the file does not
// start another item.
class ItemReader {
public:
    explicit ItemReader(std::istream& in);

    // The next item's text, or nothing at the end of the file or on a read error.
    std::optional<std::string> Next();

private:
    int Peek();
    int Get();

    std::istream& in_;
    bool atEnd_ = false;
    bool atLineStart_ = true; // no item yet on the line being read
};

// A hull-number item: empty text is 0; otherwise a whole decimal number with an
// optional sign within -32768..32767. Nothing for anything else.
std::optional<std::int16_t> ParseHullNumber(const std::string& item);

} // namespace korvane
