// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/hulltxt.h"

#include <charconv>

namespace korvane {

namespace {

// Cuts a text stream into items, one for each call of Next, and turns an item's text into a 16-bit
// hull number. Next looks ahead with Peek and consumes with Get, both of which give a byte as
// 0..255 or kEnd. Two flags last between calls: atLineStart_ lets blank lines be skipped, and
// atEnd_ makes later calls give nothing.
constexpr int kEnd = std::char_traits<char>::eof();

bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(int c) {
    return c == '\n' || c == '\r';
}

std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

ItemReader::ItemReader(std::istream& in) : in_(in) {
    if (Peek() == 0xEF) {
        char bom[3] = {};
        in_.read(bom, 3);
        // Without a full mark these bytes belong to the first item, so reading restarts at 0. The
        // clear comes first: a file under three bytes sets the fail flag, and seekg does nothing
        // while it is set.
        if (in_.gcount() != 3 || bom[1] != '\xBB' || bom[2] != '\xBF') {
            in_.clear();
            in_.seekg(0);
        }
    }
}

int ItemReader::Peek() {
    const auto c = in_.peek();
    return c == kEnd ? kEnd : static_cast<unsigned char>(c);
}

int ItemReader::Get() {
    const auto c = in_.get();
    return c == kEnd ? kEnd : static_cast<unsigned char>(c);
}

std::optional<std::string> ItemReader::Next() {
    // Players part the races' blocks with blank lines: a line that holds nothing, or
    // only blanks and tabs, holds no item.
    while (atLineStart_ && !atEnd_) {
        while (IsBlank(Peek())) {
            Get();
        }
        if (!IsLineEnd(Peek())) {
            break;
        }
        if (Get() == '\r' && Peek() == '\n') {
            Get();
        }
    }
    if (atEnd_ || Peek() == kEnd) {
        atEnd_ = true;
        return std::nullopt;
    }
    while (IsBlank(Peek())) {
        Get();
    }
    std::string item;
    // A quoted item is not trimmed and may run over line ends; without a closing quote it takes
    // the rest of the file.
    if (Peek() == '"') {
        Get();
        for (int c = Get(); c != '"' && c != kEnd; c = Get()) {
            item += static_cast<char>(c);
        }
        // Text between the closing quote and the separator belongs to nothing.
        while (Peek() != kEnd && Peek() != ',' && !IsLineEnd(Peek())) {
            Get();
        }
    } else {
        while (Peek() != kEnd && Peek() != ',' && !IsLineEnd(Peek())) {
            item += static_cast<char>(Get());
        }
        item = TrimBlanks(item);
    }
    const int separator = Get();
    if (separator == '\r' && Peek() == '\n') {
        Get();
    }
    // After a comma this is false, so "7,", a line end and "8" give 7, empty text and 8.
    atLineStart_ = IsLineEnd(separator);
    if (IsLineEnd(separator) && Peek() == kEnd) {
        atEnd_ = true;
    }
    if (in_.bad()) {
        return std::nullopt;
    }
    return item;
}

std::optional<std::int16_t> ParseHullNumber(const std::string& item) {
    if (item.empty()) {
        return std::int16_t{0};
    }
    const char* first = item.data();
    const char* last = item.data() + item.size();
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-') {
            return std::nullopt;
        }
    }
    std::int16_t value = 0;
    // from_chars takes a minus but no plus, hence the skip above. "12x" stops short of last and
    // "40000" is out of range; both give nothing.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace korvane
