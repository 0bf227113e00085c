#pragma once
// What the server link's news does to every open main window: a new database list
// refreshes each window's databases list and search bar; each answer shows or hides
// the Spotlight option.
#include <QString>

namespace gfs {

// Switches every main window's search bar to the no-database or the databases-listed
// state, by App()->remdatabases, and rebuilds its databases list.
void dbsArrayChange();
// Shows (true) or hides the Spotlight option in every main window.
void nastavenyspotlight(bool on);

} // namespace gfs

namespace allwindows {

// A request that will get no answer: the tab with this id, in whichever window, stops its
// wheel and shows why in its status field.
void requestFailed(const QString &tabId, const QString &why);

// Binds the above to the server link's notifications; once, however often called.
void connectLinkEvents();

} // namespace allwindows
