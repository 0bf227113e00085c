/*
 * Geometry for dragging the gap between the databases list and the tab area. inZone tests a press,
 * and grab records the pointer's offsets at that press. dragStep is then called for every move,
 * with the same Grab and a stopped flag that the caller keeps across steps.
 */
#include "mainwindow/splitter.h"

#include <algorithm>

namespace splitter {

static int rightOf(const QRect &r)
{
    // This is one past QRect::right(), which is left + width - 1.
    return r.left() + r.width();
}

bool inZone(const Bounds &b, const QPoint &p)
{
    return p.x() > rightOf(b.list) && p.x() < b.tabBar.left() && p.y() > b.list.top()
        && p.y() < b.panel.top() + b.panel.height();
}

Grab grab(const Bounds &b, int x)
{
    Grab g;
    g.pamataj = rightOf(b.list);
    g.pridavokEf = x - g.pamataj;
    g.pridavokHv = x - b.panel.left();
    g.spodokHv = rightOf(b.panel);
    g.separator = x - b.markLeft;
    return g;
}

// The panel's left edge, the tab bar's following it.
static void movePanelLeft(Bounds &b, int left)
{
    b.panel.moveLeft(left);
    b.tabBar.moveLeft(left);
}

Bounds dragStep(Bounds b, const Grab &g, int x, int windowWidth, bool *stopped)
{
    if (b.list.width() > kMinListWidth - 1 && b.panel.width() > kMinPanelWidth - 1 && !*stopped) {
        // Example of the clamps: with list.left 20 and pridavokEf 6, a pointer at x=10 is held at
        // 26, giving the list width 0. The upper clamp keeps the panel's left edge at most
        // windowWidth - 300.
        x = std::min(x, windowWidth - kMinPanelWidth + g.pridavokHv);
        x = std::max(x, b.list.left() + g.pridavokEf);
        b.list.setWidth(x - g.pridavokEf - b.list.left());
        movePanelLeft(b, x - g.pridavokHv);
        // The panel's right edge stays at spodokHv, so the panel narrows as much as its left edge
        // moves right.
        b.panel.setWidth(g.spodokHv - b.panel.left());
        b.tabBar.setWidth(b.panel.width());
        b.markLeft = x - g.separator;
        return b;
    }
    if (b.list.width() < kMinListWidth)
        b.list.setWidth(kMinListWidth);
    if (b.panel.width() < kMinPanelWidth) {
        b.panel.setWidth(kMinPanelWidth);
        if (rightOf(b.panel) > windowWidth) {
            movePanelLeft(b, windowWidth - kMinPanelWidth);
            b.markLeft = b.panel.left() - kMarkOffset;
        }
    }
    if (b.panel.left() < rightOf(b.list) + kGap) {
        movePanelLeft(b, rightOf(b.list) + kGap);
        b.markLeft = b.panel.left() - kMarkOffset;
        // max(0, …) keeps the width non-negative when the panel's left edge lies within
        // kRightMargin of the window's edge.
        b.panel.setWidth(std::max(0, windowWidth - kRightMargin - b.panel.left()));
        b.tabBar.setWidth(b.panel.width());
    }
    *stopped = true;
    return b;
}

} // namespace splitter
