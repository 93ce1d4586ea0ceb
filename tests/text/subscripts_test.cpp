#include "text/subscripts.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    const char *tag;
    const char *plain;
    const char *subscripted;
};

TEST(SubscriptDigits, TableHoldsU2080ToU2089)
{
    for (int d = 0; d < 10; ++d) {
        const std::string expected = { '\xE2', '\x82', static_cast<char>(0x80 + d) };
        EXPECT_EQ(SubscriptDigits[d], expected) << d;
    }
}

TEST(SubscriptDigits, ConvertsBothWays)
{
    const Conversion cases[] = {
        { "digit after letter", "H2SO4", "H₂SO₄" },
        { "number of several digits", "C12H22O11", "C₁₂H₂₂O₁₁" },
        { "digit after bracket", "Ca(OH)2", "Ca(OH)₂" },
        { "no digit", "NaCl", "NaCl" },
        { "a name", "water", "water" },
        { "digit first and every digit", "0123456789", "₀₁₂₃₄₅₆₇₈₉" },
        { "empty", "", "" },
        { "phosphoric acid", "H3PO4", "H₃PO₄" },
        { "ethanol", "CH3CH2OH", "CH₃CH₂OH" },
    };
    for (const Conversion &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(DigitsToSubscripts(c.plain), c.subscripted);
        EXPECT_EQ(SubscriptsToDigits(c.subscripted), c.plain);
    }
}

TEST(SubscriptDigits, KeepsSubscriptsAndLookAlikes)
{
    EXPECT_EQ(DigitsToSubscripts("H2O₂"), "H₂O₂");
    EXPECT_EQ(DigitsToSubscripts("x² Hᵢ"), "x² Hᵢ");
    EXPECT_EQ(SubscriptsToDigits("x² Hᵢ ³"), "x² Hᵢ ³");
    // A lone or cut sequence is not a digit.
    EXPECT_EQ(SubscriptsToDigits("\xE2\x82"), "\xE2\x82");
    EXPECT_EQ(SubscriptsToDigits("\xE2\x82\x8A"), "\xE2\x82\x8A");
}

TEST(SubscriptDigits, RoundTripEqualsSubscriptsToDigits)
{
    for (const char *text : { "H2O₂", "₃a9", "Fe₂(SO₄)3", "\xE2\x82\x82\xE2" })
        EXPECT_EQ(SubscriptsToDigits(DigitsToSubscripts(text)), SubscriptsToDigits(text)) << text;
}

} // namespace
