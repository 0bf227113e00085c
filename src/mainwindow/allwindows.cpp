/*
 * Carries the server link's notifications to every open main window. Database-list and Spotlight
 * news update each window in gfs::mnws. A request failure or delay reaches every tab whose result
 * list carries the matching id. Results and tab-open questions go to resultrouter, and its answer
 * is written back through the pointer the signal passes. Each walk works on a copy of gfs::mnws
 * and skips entries whose QPointer already reads null because the window is gone.
 * connectLinkEvents binds all of this once, with the events object as context, so the bindings
 * last as long as that object.
 */
#include "mainwindow/allwindows.h"

#include "app/app.h"
#include "link/linkevents.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/resultrouter.h"
#include "mainwindow/tablistbox.h"
#include "platform/picturebutton.h"
#include "settings/gfs.h"

#include <QLineEdit>
#include <QTextEdit>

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
        // With no database, every window disables its search field, hides both mode buttons and
        // puts the prompt back. Resetting SearchFieldFirstClicked lets the next focus clear that
        // prompt again.
        if (none) {
            w->ift(status_nodatabasetosearch());
            w->searchField()->setEnabled(false);
            w->sOptionc()->hide();
            w->caser()->hide();
            w->setSearchPrompt(ef_searchstring());
            w->SearchFieldFirstClicked = false;
        } else {
            w->ift(status_writephrasetosearch());
            w->searchField()->setEnabled(true);
            w->sOptionc()->show();
            w->caser()->show();
        }
        // This runs in both states, after the search bar is set.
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

// Shows why in the status field of the tab with this id, in whichever window; stops its
// wheel when the request has failed.
static void tellTab(const QString &tabId, const QString &why, bool failed)
{
    const QList<QPointer<mainWind>> windows = gfs::mnws;
    for (const QPointer<mainWind> &entry : windows) {
        mainWind *w = entry.data();
        // Tabs are numbered from 1, and the loop ends at the first number without tab controls. A
        // null window ends it at once. Every tab whose id matches is updated, not only the first.
        for (int n = 1; w && w->tabControls(n); ++n) {
            tablistbox *list = w->tmpField(n);
            if (!list || list->w_un_id != tabId)
                continue;
            // Only a failure hides the progress. A delay leaves it turning, so the tab still shows
            // that it waits.
            if (failed)
                list->hideProgress();
            if (QTextEdit *status = w->EditField1(n))
                status->setPlainText(why);
        }
    }
}

void requestFailed(const QString &tabId, const QString &why)
{
    tellTab(tabId, why, true);
}

void requestDelayed(const QString &tabId, const QString &why)
{
    tellTab(tabId, why, false);
}

void databasesChanged(const QStringList &names, const QStringList &paths)
{
    App()->remdatabases = names;
    App()->remdatabasespaths = paths;
    gfs::dbsArrayChange();
}

void connectLinkEvents()
{
    // A second window's constructor calls this again. Without the flag, each notification would
    // reach its handler once more for every window.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    quillink::LinkEvents *events = quillink::events();
    QObject::connect(events, &quillink::LinkEvents::databasesChanged, events, &databasesChanged);
    QObject::connect(events, &quillink::LinkEvents::spotlightChanged, events,
        [](bool offered) { gfs::nastavenyspotlight(offered); });
    // The bool pointer tells the link whether any tab took the result.
    QObject::connect(events, &quillink::LinkEvents::resultArrived, events,
        [](const quillink::ResultMessage &result, bool *routed) {
            *routed = resultrouter::routeResult(result);
        });
    QObject::connect(events, &quillink::LinkEvents::requestFailed, events, &requestFailed);
    QObject::connect(events, &quillink::LinkEvents::requestDelayed, events, &requestDelayed);
    // The same pattern applies here: the router says through the pointer whether the tab with that
    // id is still open.
    QObject::connect(events, &quillink::LinkEvents::tabOpenAsked, events,
        [](const QString &tabId, bool *open) { *open = resultrouter::tabOpen(tabId); });
}

} // namespace allwindows
