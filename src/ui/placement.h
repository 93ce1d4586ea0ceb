#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

// Where a secondary window of `size` (its frame) first opens, for a main
// window whose frame is `mainFrame`, on a screen whose free area is `screen`;
// `keepClear` are the parts of the main window the user still works with (the
// Compute button and the inputs of the side in use), in the same coordinates.
//
// The window goes beside the main window, to its right or else to its left,
// when it fits on the screen there; else below the main window; else over the
// main window's left part wherever it covers none of `keepClear`, as far left
// and as high as it can. It is always wholly on the screen, as far as the
// screen is large enough. When no place covers none of `keepClear`, the one
// that covers the least of them wins.
QPoint ToolWindowPlace(
    const QRect &mainFrame, std::span<const QRect> keepClear, const QSize &size, const QRect &screen);
