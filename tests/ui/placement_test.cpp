#include "placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char *tag;
    QRect mainFrame;
    std::vector<QRect> keepClear;
    QSize size;
    QRect screen;
    QPoint expected;
};

const QRect Large(0, 0, 1920, 1080);
// 1600 x 1000 pixels at 2x.
const QRect Small(0, 0, 800, 500);
const QRect MainOnLarge(64, 60, 943, 450);
const QRect Compute(850, 420, 120, 30);
const QRect SoluteInputs(100, 60, 150, 200);
const QRect SolventInputs(350, 60, 150, 200);

const Case Cases[] = {
    { "beside, to the right", MainOnLarge, { Compute }, { 500, 300 }, Large, { 1019, 60 } },
    { "to the right, slid up to stay on the screen", QRect(64, 600, 943, 450), {}, { 500, 600 }, Large, { 1019, 480 } },
    { "to the left when the right has no room", QRect(700, 60, 943, 450), {}, { 500, 300 }, Large, { 188, 60 } },
    { "below when neither side has room", MainOnLarge, {}, { 1000, 300 }, Large, { 64, 522 } },
    { "below, slid left to stay on the screen", QRect(950, 60, 900, 450), {}, { 1000, 300 }, Large, { 920, 522 } },
    { "a screen of its own, left of a main window at its right edge", QRect(3000, 100, 900, 450), {}, { 500, 300 },
        QRect(1920, 0, 1920, 1080), { 2488, 100 } },
    { "over the left part, below the solute inputs in use", QRect(0, 0, 800, 500),
        { QRect(650, 440, 120, 30), SoluteInputs }, { 300, 200 }, Small, { 0, 272 } },
    { "over the left part, the solvent side in use", QRect(0, 0, 800, 500), { QRect(650, 440, 120, 30), SolventInputs },
        { 300, 200 }, Small, { 0, 0 } },
    { "right of the inputs when nothing below them is free", QRect(0, 0, 800, 500),
        { QRect(0, 60, 250, 440), QRect(650, 440, 120, 30) }, { 300, 200 }, Small, { 262, 0 } },
    { "as large as the screen: its top-left corner", QRect(0, 0, 800, 500), { SoluteInputs }, { 800, 500 }, Small,
        { 0, 0 } },
    { "larger than the screen: still its top-left corner on it", QRect(0, 0, 800, 500), {}, { 900, 600 }, Small,
        { 0, 0 } },
};

TEST(ToolWindowPlace, BesideBelowOrOverTheLeftPartButNeverOverWhatIsInUse)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.tag);
        const QPoint place = ToolWindowPlace(c.mainFrame, c.keepClear, c.size, c.screen);
        EXPECT_EQ(place, c.expected) << place.x() << ", " << place.y();
        const QRect window(place, c.size);
        if (c.size.width() <= c.screen.width() && c.size.height() <= c.screen.height()) {
            EXPECT_TRUE(c.screen.contains(window));
            if (c.size != c.screen.size()) {
                for (const QRect &kept : c.keepClear)
                    EXPECT_FALSE(window.intersects(kept));
            }
        }
    }
}

} // namespace
