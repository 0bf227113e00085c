// The main window's splitter between the databases list and the tabs: the window's mouse
// events on the gap, placed through the splitter's geometry (splitter.cpp).
#include "mainwindow/mainwind.h"
#include "mainwindow/splitter.h"
#include "platform/canvas.h"
#include "platform/customtabpanel.h"
#include "platform/locklayout.h"

#include <QMouseEvent>
#include <QTreeWidget>

// Reads the list's, tab bar's and page panel's geometry and the mark's x afresh on each call, so
// every drag step starts from where the previous step placed them.
static splitter::Bounds splitterBounds(const mainWind *w)
{
    return { w->datasList()->geometry(), w->CustomTabPanelTabs1()->geometry(),
        w->PagePanel1()->geometry(), w->Separator3()->x() };
}

// Returns true only for the events the splitter consumes: a left press inside the zone, the moves
// of that drag while the left button is held, and the release that ends it; any other move only
// updates the pointer.
bool mainWind::splitterEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            spltt_stopper = false; // every press clears the stop; only the left button drags
            return false;
        }
        // Event_MouseDown also clears spltt_stopper, so each left press starts a drag with no
        // stop, whether or not it lands in the zone.
        m_splitterDragging = Event_MouseDown(mouse->position().toPoint());
        return m_splitterDragging;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_splitterDragging && mouse->buttons().testFlag(Qt::LeftButton)) {
            Event_MouseDrag(mouse->position().toPoint());
            return true;
        }
        Event_MouseMove(mouse->position().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // A release is consumed only when it ends a drag, so the releases of other clicks go on to
        // the controls.
        const bool was = m_splitterDragging;
        m_splitterDragging = false;
        return was;
    }
    default:
        return false;
    }
}

void mainWind::Event_MouseMove(const QPoint &p)
{
    const Qt::CursorShape shape
        = splitter::inZone(splitterBounds(this), p) ? Qt::SplitHCursor : Qt::ArrowCursor;
    // The pointer is set only when its shape changes, not on every move.
    if (centralWidget()->cursor().shape() != shape)
        centralWidget()->setCursor(shape);
}

// The grab's values are kept in the spltt_ fields, which Event_MouseDrag reads back on every move,
// so one drag uses the values of its own press.
bool mainWind::Event_MouseDown(const QPoint &p)
{
    spltt_stopper = false;
    const splitter::Bounds bounds = splitterBounds(this);
    if (!splitter::inZone(bounds, p))
        return false;
    const splitter::Grab grab = splitter::grab(bounds, p.x());
    spltt_pamataj = grab.pamataj;
    spltt_pridavok_ef = grab.pridavokEf;
    spltt_pridavok_hv = grab.pridavokHv;
    spltt_spodok_hv = grab.spodokHv;
    spltt_separator = grab.separator;
    return true;
}

void mainWind::Event_MouseDrag(const QPoint &p)
{
    const splitter::Grab grab { spltt_pamataj, spltt_pridavok_ef, spltt_pridavok_hv,
        spltt_spodok_hv, spltt_separator };
    // dragStep may set spltt_stopper through the pointer; it stays set until the next press clears
    // it.
    const splitter::Bounds b = splitter::dragStep(
        splitterBounds(this), grab, p.x(), centralWidget()->width(), &spltt_stopper);
    // Placed through the layout, so that each keeps following the window's edges.
    const auto place = [this](QWidget *control, const QRect &rect) {
        m_locks->place(control, rect, m_locks->locks(control));
    };
    place(m_datasList, b.list);
    place(m_PagePanel1, b.panel);
    place(m_CustomTabPanelTabs1, b.tabBar);
    place(m_Separator3, QRect(QPoint(b.markLeft, m_Separator3->y()), m_Separator3->size()));
    // The background canvas follows the panel only while it is visible.
    if (m_Canvas1bg->isVisible())
        place(m_Canvas1bg, b.panel);
}
