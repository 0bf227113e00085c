#pragma once
// What the server link tells the windows. The main windows connect to these signals,
// so the link does not depend on the window code.
#include <QObject>

namespace quillink {

class LinkEvents : public QObject
{
    Q_OBJECT
signals:
    // App()->remdatabases and remdatabasespaths were replaced by a new database list:
    // every main window refreshes its databases list and search bar.
    void databasesChanged();
    // An answer arrived: show (true) or hide (false) the Spotlight option everywhere.
    void spotlightChanged(bool offered);
    // The request of the tab with this tab id will get no answer: the tab stops its
    // wheel and shows why in its status field.
    void requestFailed(const QString &tabId, const QString &why);
};

// The one notifier, created on first use.
LinkEvents *events();

} // namespace quillink
