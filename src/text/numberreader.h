#pragma once

#include <string>
#include <string_view>

// How the user's regional settings write numbers. Both are UTF-8 texts, since
// some regions use a separator outside ASCII.
struct NumberFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandsSeparator = ",";
};

// A number typed into a field. Surrounding blanks and control characters are
// ignored; the rest is an optional sign, digits with at most one decimal
// separator, and an optional exponent (E or e, an optional sign, digits).
// With "," as the decimal separator and "." for thousands:
//
//   ""         -> 0
//   " 0,25 "   -> 0.25
//   "-1,5e3"   -> -1500
//   "0.25", "1.000,5", "abc", "1e999", "   "
//              -> ConvertError("\"0.25\" is an invalid float"), with the text as typed
double TextToFloat(std::string_view text, const NumberFormat &format);
