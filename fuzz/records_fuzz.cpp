// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four record decoders over any bytes.
//
// The input is read as a file of each record type in turn (up to 128 records): every whole record
// in it is decoded and each field checked against the bytes at its offset, the name against its
// Windows-1252 characters. A record whose name is plain ASCII must come back the same through the
// sample writer's encoder. The whole input also goes through DecodeName and ReadInt16.
#include "fuzz/check.h"
#include "samplegame/samplegame.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using namespace korvane;
using korvane::fuzz::Same;

// The most records of one type decoded from an input; enough for every real file.
constexpr std::size_t kMostRecords = 128;

bool IsAscii(Bytes bytes) {
    for (const std::uint8_t b : bytes) {
        if (b >= 0x80) {
            return false;
        }
    }
    return true;
}

template <std::size_t Length, typename Decode, typename Check, typename Encode>
void EachRecord(Bytes input, std::size_t nameWidth, Decode decode, Check check, Encode encode) {
    for (std::size_t n = 0; n < input.size() / Length && n < kMostRecords; ++n) {
        const std::span<const std::uint8_t, Length> record(input.data() + n * Length, Length);
        const auto decoded = decode(record);
        check(decoded, record);
        if (IsAscii(record.first(nameWidth))) {
            const auto bytes = encode(decoded);
            KORVANE_CHECK(bytes.size() == Length);
            const auto again = decode(std::span<const std::uint8_t, Length>(bytes.data(), Length));
            KORVANE_CHECK(Same(again, decoded));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, size);

    EachRecord<layout::hull::Length>(input, layout::hull::NameWidth, DecodeHull, fuzz::CheckHull,
                                     sample::EncodeHull);
    EachRecord<layout::beam::Length>(input, layout::beam::NameWidth, DecodeBeam, fuzz::CheckBeam,
                                     sample::EncodeBeam);
    EachRecord<layout::torp::Length>(input, layout::torp::NameWidth, DecodeTorp, fuzz::CheckTorp,
                                     sample::EncodeTorp);
    EachRecord<layout::engine::Length>(input, layout::engine::NameWidth, DecodeEngine,
                                       fuzz::CheckEngine, sample::EncodeEngine);

    fuzz::CheckName(DecodeName(input), input);
    for (std::size_t offset = 0; offset + 1 < size; ++offset) {
        KORVANE_CHECK(ReadInt16(input, offset) == fuzz::Le16(data + offset));
    }
    return 0;
}
