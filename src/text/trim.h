#pragma once

#include <string_view>

// The text without the characters of codes 0 to 32 at either end: the trim of
// the data files' text fields and of the numbers typed into the window.
//   "  NaCl\t" -> "NaCl",  "\x01 2,5 \r" -> "2,5"
constexpr std::string_view TrimmedBlanks(std::string_view text)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
