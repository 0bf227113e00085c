/*
 * Places each control at a rectangle designed for a container of designSize, moved or stretched by
 * how far the container's size now differs from that, according to the control's edge locks. Each
 * entry pairs a layout item with its designed rectangle and locks. setGeometry records the current
 * size and origin and reapplies every entry. place turns a rectangle given at the current size
 * back into a designed one, so later resizes treat it the same way.
 */
#include "platform/locklayout.h"

#include <QWidget>
#include <QWidgetItem>

namespace platform {

// Moves or stretches a rectangle by a change of the container size, by its locks.
static QRect shifted(const QRect &r, int dx, int dy, Locks locks)
{
    int left = r.left();
    int top = r.top();
    int width = r.width();
    int height = r.height();
    // A right lock alone moves the rectangle; right and left together stretch it; a left lock
    // alone or no lock leaves it. Example: if the container grows 40 wider, a right-only lock
    // moves the left edge by 40, while both locks add 40 to the width. Top and bottom work the
    // same way vertically.
    if (locks.testFlag(LockRight)) {
        if (locks.testFlag(LockLeft))
            width += dx;
        else
            left += dx;
    }
    if (locks.testFlag(LockBottom)) {
        if (locks.testFlag(LockTop))
            height += dy;
        else
            top += dy;
    }
    return QRect(left, top, width, height);
}

QRect lockedRect(const QRect &designed, const QSize &designSize, const QSize &nowSize, Locks locks)
{
    const QRect r = shifted(designed, nowSize.width() - designSize.width(),
        nowSize.height() - designSize.height(), locks);
    // Width and height are clamped at 0 so shrinking below the design size never gives a negative
    // size; the position is not clamped.
    return QRect(r.topLeft(), QSize(qMax(0, r.width()), qMax(0, r.height())));
}

// The rectangle at the design size that lies at rectNow in a container of nowSize.
static QRect designedFromNow(
    const QRect &rectNow, const QSize &designSize, const QSize &nowSize, Locks locks)
{
    // Applies the change in the opposite direction. Example: at design width 400 and current width
    // 500, a right-locked control at x 450 is designed at x 350.
    return shifted(rectNow, designSize.width() - nowSize.width(),
        designSize.height() - nowSize.height(), locks);
}

LockLayout::LockLayout(QWidget *container, const QSize &designSize)
    : QLayout(container)
    , m_design(designSize)
    , m_current(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

LockLayout::~LockLayout()
{
    // The layout owns its items and deletes them here.
    for (const Entry &entry : m_entries)
        delete entry.item;
}

LockLayout::Entry *LockLayout::find(QWidget *control)
{
    for (Entry &entry : m_entries)
        if (entry.item->widget() == control)
            return &entry;
    return nullptr;
}

const LockLayout::Entry *LockLayout::find(QWidget *control) const
{
    for (const Entry &entry : m_entries)
        if (entry.item->widget() == control)
            return &entry;
    return nullptr;
}

void LockLayout::addControl(QWidget *control, const QRect &designed, Locks locks)
{
    // Adding a control that is already here updates its rectangle and locks instead of adding a
    // second entry.
    if (Entry *entry = find(control)) {
        entry->designed = designed;
        entry->locks = locks;
        apply(*entry);
        return;
    }
    // Makes the control a child of the layout's widget before its item is stored.
    addChildWidget(control);
    m_entries.append({ new QWidgetItem(control), designed, locks });
    apply(m_entries.last());
}

void LockLayout::place(QWidget *control, const QRect &rectNow, Locks locks)
{
    addControl(control, designedFromNow(rectNow, m_design, m_current, locks), locks);
}

void LockLayout::setDesignedRect(QWidget *control, const QRect &designed)
{
    if (Entry *entry = find(control)) {
        entry->designed = designed;
        apply(*entry);
    }
}

QRect LockLayout::designedRect(QWidget *control) const
{
    const Entry *entry = find(control);
    return entry ? entry->designed : QRect();
}

Locks LockLayout::locks(QWidget *control) const
{
    const Entry *entry = find(control);
    return entry ? entry->locks : Locks();
}

void LockLayout::addItem(QLayoutItem *item)
{
    // Items added through QLayout get no locks and keep their current geometry as the designed
    // one, so a resize never moves them.
    m_entries.append({ item, item->geometry(), LockNone });
}

QLayoutItem *LockLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *LockLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    // The entry is dropped and its item handed to the caller.
    return m_entries.takeAt(index).item;
}

void LockLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // The current size and origin are what apply and place measure against.
    m_current = rect.size();
    m_origin = rect.topLeft();
    for (const Entry &entry : m_entries)
        apply(entry);
}

void LockLayout::apply(const Entry &entry) const
{
    // Hidden controls are placed too, so they are where they belong when shown.
    const QRect r = lockedRect(entry.designed, m_design, m_current, entry.locks);
    if (QWidget *w = entry.item->widget())
        w->setGeometry(r.translated(m_origin));
    else
        entry.item->setGeometry(r.translated(m_origin));
}

} // namespace platform
