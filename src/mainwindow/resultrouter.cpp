/*
 * Routes a result from the link to the tab that asked for it. The ids of the windows in gfs::mnws
 * are matched with quillink::findWindowIndices. Each matching window's tab lists are then searched
 * by tab id, and the first hit receives the records. The two test seams are function-local
 * statics; an empty function makes the router use window->tabLists() and showResult instead.
 */
#include "mainwindow/resultrouter.h"

#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "settings/gfs.h"

namespace resultrouter {

namespace {

TabListProvider &tabListProvider()
{
    // A function-local static is built on first use, so the seam exists before any setter or
    // routing call, whatever the order of static initialization.
    static TabListProvider provider;
    return provider;
}

ResultSink &resultSink()
{
    static ResultSink sink;
    return sink;
}

} // namespace

void setTabListProvider(TabListProvider provider)
{
    tabListProvider() = std::move(provider);
}

void setResultSink(ResultSink sink)
{
    resultSink() = std::move(sink);
}

static QList<tablistbox *> tabLists(mainWind *window)
{
    return tabListProvider() ? tabListProvider()(window) : window->tabLists();
}

// The index in lists of the tab with this tab id, or -1.
static int findTab(const QList<tablistbox *> &lists, const QString &tabId)
{
    QStringList tabIds;
    for (tablistbox *list : lists)
        tabIds << (list ? list->w_un_id : QString());
    return quillink::findTabIndex(tabIds, tabId);
}

bool tabOpen(const QString &tabId)
{
    for (const QPointer<mainWind> &w : std::as_const(gfs::mnws)) {
        if (w && findTab(tabLists(w), tabId) >= 0)
            return true;
    }
    return false;
}

bool routeResult(const quillink::ResultMessage &result)
{
    QList<mainWind *> windows;
    QStringList windowIds;
    for (const QPointer<mainWind> &w : std::as_const(gfs::mnws)) {
        // A dead QPointer is kept as a null entry with an empty id, so the indices that
        // findWindowIndices returns still line up with windows.
        windows << w.data();
        windowIds << (w ? w->moje_mnws_id : QString());
    }
    // Every window with the result's id is asked in turn: two windows may share one.
    for (const int wi : quillink::findWindowIndices(windowIds, result.window)) {
        mainWind *window = windows.at(wi);
        const QList<tablistbox *> lists = tabLists(window);
        const int ti = findTab(lists, result.tab);
        // A window with the id but without the tab is skipped, so that the next window sharing
        // that id can be tried.
        if (ti < 0)
            continue;
        if (resultSink())
            resultSink()(window, lists.at(ti), result.records);
        else
            lists.at(ti)->showResult(result.records);
        // Only the first window holding the tab gets the result, even if a later one also holds
        // it.
        return true;
    }
    return false;
}

} // namespace resultrouter
