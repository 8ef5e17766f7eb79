// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/single_line_paste.h"

#include <array>

#include "behaviour/form_definition.h"

namespace horlo {

std::string_view FirstLineOfPaste(std::string_view pasted)
{
    // In UTF-8 a lead byte never stands inside another character, so each
    // break is found by its bytes alone: NEL, LINE and PARAGRAPH SEPARATOR.
    constexpr std::array<std::string_view, 3> kWideBreaks{"\u0085", "\u2028", "\u2029"};
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const auto byte = static_cast<unsigned char>(pasted[i]);
        if (byte < 0x80 && IsLineBreak(byte))
            return pasted.substr(0, i);
        for (const std::string_view wideBreak : kWideBreaks)
            if (pasted.substr(i).starts_with(wideBreak))
                return pasted.substr(0, i);
    }
    return pasted;
}

std::string_view EntryTextOfPaste(std::string_view pasted)
{
    const std::string_view line = FirstLineOfPaste(pasted);
    std::size_t units = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte & 0xC0) == 0x80)
            continue;  // within the character already counted
        // A character of four bytes is a surrogate pair in UTF-16.
        units += byte >= 0xF0 ? 2 : 1;
        if (units > static_cast<std::size_t>(kEntryMaxLength))
            return line.substr(0, i);
    }
    return line;
}

}  // namespace horlo
