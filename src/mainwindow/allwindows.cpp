#include "mainwindow/allwindows.h"

#include "app/app.h"
#include "link/linkevents.h"
#include "mainwindow/mainwind.h"
#include "platform/picturebutton.h"
#include "settings/gfs.h"

#include <QLineEdit>

namespace gfs {

void dbsArrayChange()
{
    const bool none = App()->remdatabases.isEmpty();
    // A copy: the walk must not be disturbed by a window opening or closing meanwhile.
    const QList<QPointer<mainWind>> windows = mnws;
    for (const QPointer<mainWind> &entry : windows) {
        mainWind *w = entry.data();
        if (!w)
            continue;
        if (none) {
            w->ift(status_nodatabasetosearch());
            w->searchField->setEnabled(false);
            w->sOptionc->hide();
            w->caser->hide();
            w->setSearchPrompt(ef_searchstring());
            w->SearchFieldFirstClicked = false;
        } else {
            w->ift(status_writephrasetosearch());
            w->searchField->setEnabled(true);
            w->sOptionc->show();
            w->caser->show();
        }
        w->aktualizacia();
    }
}

void nastavenyspotlight(bool on)
{
    const QList<QPointer<mainWind>> windows = mnws;
    for (const QPointer<mainWind> &entry : windows)
        if (mainWind *w = entry.data())
            w->nastavenyspotlight(on);
}

} // namespace gfs

namespace allwindows {

void connectLinkEvents()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    quillink::LinkEvents *events = quillink::events();
    QObject::connect(
        events, &quillink::LinkEvents::databasesChanged, events, [] { gfs::dbsArrayChange(); });
    QObject::connect(events, &quillink::LinkEvents::spotlightChanged, events,
        [](bool offered) { gfs::nastavenyspotlight(offered); });
}

} // namespace allwindows
