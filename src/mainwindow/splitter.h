#pragma once
// The gap between the databases list and the tab area that the user drags sideways, as
// pure functions over the bounds of the controls involved (window coordinates).
#include <QPoint>
#include <QRect>

namespace splitter {

// Smallest widths a limit step restores, the gap between list and panel, where the mark
// sits left of the panel, and the panel's right margin after a limit step.
constexpr int kMinListWidth = 145;
constexpr int kMinPanelWidth = 300;
constexpr int kGap = 12;
constexpr int kMarkOffset = 8;
constexpr int kRightMargin = 24;

struct Bounds
{
    QRect list; // the databases list
    QRect tabBar;
    QRect panel; // the page panel
    int markLeft = 0; // the separator line's left edge
};

// What a press inside the zone records: the list's right edge and the pointer's offsets
// from it, from the panel's left edge and from the mark, and the panel's right edge.
struct Grab
{
    qint32 pamataj = 0;
    qint32 pridavokEf = 0;
    qint32 pridavokHv = 0;
    qint32 spodokHv = 0;
    qint32 separator = 0;
};

// Strictly between the list's right edge and the tab bar's left edge, strictly below
// the list's top and above the panel's bottom.
bool inZone(const Bounds &b, const QPoint &p);

Grab grab(const Bounds &b, int x);

// One drag step at pointer x in a window windowWidth wide. A free step moves the gap with
// the pointer; once a limit is found a limit step restores the limits and sets *stopped,
// after which every step is a limit step. The pointer is held where the list would get a
// negative width or the panel's left edge would come closer than the smallest panel width
// to the window's right edge, and a limit step never leaves the panel past that edge, so
// the tab area stays inside the window however far the pointer goes.
Bounds dragStep(Bounds b, const Grab &g, int x, int windowWidth, bool *stopped);

} // namespace splitter
