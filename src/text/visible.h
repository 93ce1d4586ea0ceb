#pragma once

#include <string>
#include <string_view>

// The text with every control character made visible as its Control Pictures
// symbol (U+2400 + code, U+2421 for DEL), so that a quoted field shows whole in
// a message: a NUL no longer ends it, a tab or line break no longer moves it.
//
//   "1\t5"    -> "1␉5"
//   "a\0b"    -> "a␀b"
//   "0,25"    -> "0,25"   (everything else unchanged, UTF-8 included)
std::string VisibleControls(std::string_view text);
