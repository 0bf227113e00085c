#pragma once
// A layout that keeps each control at its designed rectangle and moves or stretches it by
// the container edges it is locked to, as the container is resized: locked left and right
// it stretches with the width, locked right only it moves with the right edge, unlocked it
// stays; the same holds vertically for top and bottom.
#include <QFlags>
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace platform {

enum Lock { LockNone = 0, LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

// Where a rectangle designed for a container of designSize lies in a container of nowSize.
QRect lockedRect(const QRect &designed, const QSize &designSize, const QSize &nowSize, Locks locks);

class LockLayout : public QLayout
{
public:
    // designSize: the container size the designed rectangles are given for.
    LockLayout(QWidget *container, const QSize &designSize);
    ~LockLayout() override;

    // Adds a control with its rectangle at the design size.
    void addControl(QWidget *control, const QRect &designed, Locks locks);
    // Places a control now: rect is in the container's current coordinates; from then on
    // the control follows the container's edges by its new locks. Adds it if needed.
    void place(QWidget *control, const QRect &rectNow, Locks locks);
    // Changes a control's rectangle at the design size, keeping its locks.
    void setDesignedRect(QWidget *control, const QRect &designed);

    QRect designedRect(QWidget *control) const;
    Locks locks(QWidget *control) const;
    // The container size that the controls were last laid out for.
    QSize currentSize() const { return m_current; }
    QSize designSize() const { return m_design; }

    // QLayout
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_entries.size()); }
    QSize sizeHint() const override { return m_design; }
    QSize minimumSize() const override { return { 0, 0 }; }
    void setGeometry(const QRect &rect) override;

private:
    struct Entry
    {
        QLayoutItem *item;
        QRect designed; // at m_design
        Locks locks;
    };
    Entry *find(QWidget *control);
    const Entry *find(QWidget *control) const;
    void apply(const Entry &entry) const;

    QList<Entry> m_entries;
    QSize m_design;
    QSize m_current;
    QPoint m_origin;
};

} // namespace platform
