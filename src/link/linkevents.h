#pragma once
// What the server link tells the windows. The main windows connect to these signals,
// so the link does not depend on the window code.
#include "link/messages.h"

#include <QObject>
#include <QStringList>

namespace quillink {

class LinkEvents : public QObject
{
    Q_OBJECT
signals:
    // A new database list arrived (names as shown, paths index-aligned with them): it
    // replaces App()->remdatabases and remdatabasespaths, then every main window
    // refreshes its databases list and search bar.
    void databasesChanged(const QStringList &names, const QStringList &paths);
    // An answer arrived: show (true) or hide (false) the Spotlight option everywhere.
    void spotlightChanged(bool offered);
    // A result arrived for the tab result.tab in the window result.window. The receiver that
    // hands it to that tab sets *routed to true (so it must be connected directly); a result
    // nobody takes leaves it false and is dropped.
    void resultArrived(const quillink::ResultMessage &result, bool *routed);
    // The request of the tab with this tab id will get no answer: the tab stops its
    // wheel and shows why in its status field.
    void requestFailed(const QString &tabId, const QString &why);
    // The request of the tab with this tab id is late: the tab keeps waiting and shows why in
    // its status field.
    void requestDelayed(const QString &tabId, const QString &why);
    // Asks whether a tab with this tab id is open in any main window (ids compared as the
    // router compares them). The receiver sets *open (so it must be connected directly); with
    // no receiver no tab counts as open.
    void tabOpenAsked(const QString &tabId, bool *open);
};

// The one notifier, created on first use.
LinkEvents *events();

// Whether a tab with this tab id is open in any main window (asked through tabOpenAsked).
bool tabOpen(const QString &tabId);

} // namespace quillink
