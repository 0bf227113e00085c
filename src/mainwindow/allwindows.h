#pragma once
// What the server link's news does to every open main window: a new database list
// replaces the application's lists and refreshes each window's databases list and search
// bar; each answer shows or hides the Spotlight option; a result goes to its tab
// (mainwindow/resultrouter.h).
#include <QString>
#include <QStringList>

namespace gfs {

// Switches every main window's search bar to the no-database or the databases-listed
// state, by App()->remdatabases, and rebuilds its databases list.
void dbsArrayChange();
// Shows (true) or hides the Spotlight option in every main window.
void nastavenyspotlight(bool on);

} // namespace gfs

namespace allwindows {

// A new database list from the server: stored as App()->remdatabases and
// remdatabasespaths, then every window refreshes (gfs::dbsArrayChange).
void databasesChanged(const QStringList &names, const QStringList &paths);

// A request that will get no answer: the tab with this id, in whichever window, stops its
// wheel and shows why in its status field.
void requestFailed(const QString &tabId, const QString &why);
// A request that is late: the tab with this id keeps its wheel and shows why in its status
// field.
void requestDelayed(const QString &tabId, const QString &why);

// Binds the above to the server link's notifications; once, however often called.
void connectLinkEvents();

} // namespace allwindows
