// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/ascii_folding.h"

#include <cstddef>

namespace horlo {
namespace {

constexpr char32_t kCombiningDotAbove = U'\u0307';

// The ASCII character that c stands for, or 0. A handful of characters and
// one block rather than a Unicode library: these are all the characters
// outside ASCII that Unicode's case and width mappings take to one ASCII
// letter, digit, sign or space.
char AsciiFor(char32_t c)
{
    if (c >= U'\uFF01' && c <= U'\uFF5E')
        return static_cast<char>(c - U'\uFF01' + U'!');
    switch (c) {
    case U'\u0130':
        return 'I';
    case U'\u0131':
        return 'i';
    case U'\u017F':
        return 's';
    case U'\u212A':
        return 'K';
    case U'\u00A0':
    case U'\u2007':
    case U'\u202F':
    case U'\u3000':
        return ' ';
    default:
        return 0;
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character of two or three bytes at text[at], and its size; size 0
// for anything else (ASCII, four bytes, malformed), which is kept as it is.
struct Decoded {
    char32_t c = 0;
    std::size_t size = 0;
};
Decoded DecodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    if (left >= 2 && byte(0) >= 0xC2 && byte(0) <= 0xDF && IsContinuation(byte(1)))
        return {static_cast<char32_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
    if (left >= 3 && (byte(0) & 0xF0) == 0xE0 && IsContinuation(byte(1)) && IsContinuation(byte(2))) {
        const auto c = static_cast<char32_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
        if (c >= 0x800)  // not an overlong form of a shorter character
            return {c, 3};
    }
    return {};
}

}  // namespace

std::string FoldedToAscii(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        if (decoded.size == 0) {
            out.push_back(text[at++]);
            continue;
        }
        at += decoded.size;
        if (decoded.c == kCombiningDotAbove && !out.empty() && (out.back() == 'I' || out.back() == 'i'))
            continue;
        if (const char ascii = AsciiFor(decoded.c))
            out.push_back(ascii);
        else
            out.append(text.substr(at - decoded.size, decoded.size));
    }
    return out;
}

}  // namespace horlo
