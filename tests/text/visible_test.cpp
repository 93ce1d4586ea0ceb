#include "text/errors.h"
#include "text/numberreader.h"
#include "text/visible.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(VisibleControls, ShowsEachControlCharacterAsItsPicture)
{
    struct Case {
        const char *tag;
        std::string text, shown;
    } cases[] = {
        { "plain text is unchanged", "0,25", "0,25" },
        { "UTF-8 is unchanged", "H₂O·µ", "H₂O·µ" },
        { "a NUL no longer ends the text", "a\0b"s, "a␀b" },
        { "tab, line feed, carriage return", "1\t2\n3\r", "1␉2␊3␍" },
        { "escape and unit separator", "\x1B\x1F", "␛␟" },
        { "DEL", "x\x7F", "x␡" },
        { "the blank stays a blank", " ", " " },
        { "empty", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(VisibleControls(c.text), c.shown);
    }
}

TEST(VisibleControls, ConversionErrorsQuoteTheWholeField)
{
    try {
        TextToFloat("1\0"
                    "5"s,
            {});
        ADD_FAILURE() << "no error";
    } catch (const ConvertError &error) {
        EXPECT_STREQ(error.what(), "\"1␀5\" is an invalid float");
    }
}

} // namespace
