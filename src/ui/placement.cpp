#include "placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int Gap = 12;

// Moves `place` so that a window of `size` there lies on the screen; a window
// larger than the screen keeps its top-left corner on it.
QPoint onScreen(QPoint place, const QSize &size, const QRect &screen)
{
    place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - size.width())));
    place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - size.height())));
    return place;
}

std::int64_t area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : std::int64_t(rect.width()) * rect.height();
}

std::int64_t coveredArea(const QRect &window, std::span<const QRect> rects)
{
    std::int64_t covered = 0;
    for (const QRect &rect : rects)
        covered += area(window.intersected(rect));
    return covered;
}

} // namespace

QPoint ToolWindowPlace(const QRect &mainFrame, std::span<const QRect> keepClear, const QSize &size, const QRect &screen)
{
    const QRect beside[] = {
        QRect(QPoint(mainFrame.right() + 1 + Gap, mainFrame.top()), size),
        QRect(QPoint(mainFrame.left() - Gap - size.width(), mainFrame.top()), size),
        QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1 + Gap), size),
    };
    for (const QRect &place : beside) {
        // Beside or below, a window may slide along the main window's edge to stay on the screen.
        const QRect slid(onScreen(place.topLeft(), size, screen), size);
        if (screen.contains(slid) && !slid.intersects(mainFrame))
            return slid.topLeft();
    }

    // Over the main window: every corner that lines the window up with the
    // main window's left and top edges or just past a part to keep clear.
    std::vector<int> lefts = { mainFrame.left(), screen.left() };
    std::vector<int> tops = { mainFrame.top(), screen.top(), screen.bottom() + 1 - size.height() };
    for (const QRect &rect : keepClear) {
        lefts.push_back(rect.left() - Gap - size.width());
        lefts.push_back(rect.right() + 1 + Gap);
        tops.push_back(rect.bottom() + 1 + Gap);
        tops.push_back(rect.top() - Gap - size.height());
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());

    QPoint best = onScreen(mainFrame.topLeft(), size, screen);
    std::int64_t bestCovered = std::numeric_limits<std::int64_t>::max();
    for (const int left : lefts) {
        for (const int top : tops) {
            const QPoint place = onScreen(QPoint(left, top), size, screen);
            const std::int64_t covered = coveredArea(QRect(place, size), keepClear);
            const bool better = covered < bestCovered
                || (covered == bestCovered
                    && (place.x() < best.x() || (place.x() == best.x() && place.y() < best.y())));
            if (better) {
                best = place;
                bestCovered = covered;
            }
        }
    }
    return best;
}
