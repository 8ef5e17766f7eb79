// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the entry box keeps of text put into it whole: a paste (keys, menu,
// middle button), a drop or a LENGTH from the command line. The box holds a
// single line, so it keeps the text's first line only; left to the
// toolkits, one box would keep the line breaks and the number reader would
// skip them ("1", a break and "2" would read 12) while another cut at the
// first. Both entry boxes apply this before inserting, and their length
// limit (kEntryMaxLength) then cuts what is still too long, as for typing.

#include <cstddef>
#include <string_view>

namespace horlo {

// The line breaks of Unicode's mandatory breaks: LF, VT, FF, CR, NEL and
// the line and paragraph separators.
constexpr bool IsLineBreak(char32_t c)
{
    return (c >= U'\n' && c <= U'\r') || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

// The text before the first line break, or all of it; nothing when it
// starts with one. Whole code units of UTF-16 (or wider), as both toolkits
// hold text: no line break is part of a surrogate pair.
template <typename Char>
    requires(sizeof(Char) >= 2)
constexpr std::basic_string_view<Char> FirstLineOfPaste(std::basic_string_view<Char> pasted)
{
    for (std::size_t i = 0; i < pasted.size(); ++i)
        if (IsLineBreak(static_cast<char32_t>(pasted[i])))
            return pasted.substr(0, i);
    return pasted;
}

// The same for UTF-8 text, as the command line gives a LENGTH.
std::string_view FirstLineOfPaste(std::string_view pasted);

// What the entry box keeps of UTF-8 text set into it whole: the first line,
// cut where the box's limit cuts a paste (kEntryMaxLength UTF-16 code
// units), never inside a character. A length from the command line is
// kept so on both front ends, whether or not the toolkit's box limits a
// text set from outside.
std::string_view EntryTextOfPaste(std::string_view pasted);

}  // namespace horlo
