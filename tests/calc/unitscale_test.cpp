#include "calc/unitscale.h"
#include "text/roundedtext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(UnitShowing, PicksTheUnitThatShowsTheNumberFrom1To1000)
{
    struct Case {
        double base;
        std::span<const TScaledUnit> family;
        std::string_view symbol;
        const char *why;
    };
    const Case cases[] = {
        { 1.5e-6, VolumeUnits(), "µl", "1.5 µl" },
        { 0.25, VolumeUnits(), "ml", "250 ml" },
        { 0.001, VolumeUnits(), "ml", "1 ml exactly" },
        { 0.000999999999999999, VolumeUnits(), "ml", "1 ml off by a rounding error" },
        { 2.5, VolumeUnits(), "L", "2.5 L" },
        { 5000, VolumeUnits(), "L", "above the largest unit stays in it" },
        { 1e-9, VolumeUnits(), "µl", "below the smallest unit stays in it" },
        { 5e-4, MassUnits(), "µg", "500 µg" },
        { 6.243, MassUnits(), "g", "6.243 g" },
        { 1500, MassUnits(), "kg", "1.5 kg" },
        { 1e-7, MolarUnits(), "nM", "100 nM" },
        { 0.025, AmountUnits(), "mmol", "25 mmol" },
        { 0.01, MassPerVolumeUnits(), "µg/ml", "10 µg/ml" },
        { 5, MassPerVolumeUnits(), "mg/ml", "5 mg/ml" },
        { -0.25, VolumeUnits(), "ml", "the size counts, not the sign" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.family[UnitShowing(c.base, c.family)].Symbol, c.symbol);
    }
}

TEST(UnitShowing, ZeroAndNonFiniteTakeTheFallback)
{
    EXPECT_EQ(UnitShowing(0, VolumeUnits(), 1), 1u);
    EXPECT_EQ(UnitShowing(std::numeric_limits<double>::infinity(), VolumeUnits(), 2), 2u);
    EXPECT_EQ(UnitShowing(std::numeric_limits<double>::quiet_NaN(), VolumeUnits(), 7), 0u);
}

TEST(SignificantText, KeepsEnoughDigits)
{
    struct Case {
        double x;
        int digits;
        int decimals;
        const char *text;
        const char *why;
    };
    const Case cases[] = {
        { 1.5, 3, 3, "1.5", "trailing zeros dropped" },
        { 0.0015, 3, 3, "0.0015", "3 decimals would show 0.002" },
        { 23.58490566, 3, 3, "23.585", "the decimals already give more" },
        { 0.05005787, 6, 3, "0.0500579", "six significant digits" },
        { 1234567.8, 6, 0, "1234568", "large values keep the whole number" },
        { 0, 6, 3, "0", "zero" },
        { -0.0015, 3, 3, "-0.0015", "negative" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SignificantText(c.x, c.digits, c.decimals), c.text);
    }
    EXPECT_EQ(SignificantText(0.0015, 3, 3, ","), "0,0015");
}

} // namespace
