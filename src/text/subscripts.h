#pragma once

#include <array>
#include <string>
#include <string_view>

// Formulas are typed, stored and parsed with ASCII digits and shown with the
// Unicode subscript digits U+2080..U+2089 (three UTF-8 bytes each).
//
//   DigitsToSubscripts("H2SO4")  -> "H₂SO₄"
//   DigitsToSubscripts("H2O₂")   -> "H₂O₂"     (subscripts already there stay)
//   SubscriptsToDigits("H₃PO₄")  -> "H3PO4"
//   SubscriptsToDigits("x²ᵢ")    -> "x²ᵢ"      (look-alikes are not digits)
inline constexpr std::array<std::string_view, 10> SubscriptDigits = {
    "\u2080",
    "\u2081",
    "\u2082",
    "\u2083",
    "\u2084",
    "\u2085",
    "\u2086",
    "\u2087",
    "\u2088",
    "\u2089",
};

std::string DigitsToSubscripts(std::string_view text);
std::string SubscriptsToDigits(std::string_view text);
