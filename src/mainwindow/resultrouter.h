#pragma once
// Hands a result the link announced to the tab that asked: the window by its id among
// gfs::mnws (the index in the id first, then a search; every window with that id in turn),
// the tab by its tab id among that window's live tabs, then the result filler.
#include "link/messages.h"

#include <QByteArray>
#include <QList>
#include <functional>

class mainWind;
class tablistbox;

namespace resultrouter {

// Returns whether a window and tab were found and the filler was started.
bool routeResult(const quillink::ResultMessage &result);
// Whether any open window holds a tab with this tab id, compared as routing compares it.
bool tabOpen(const QString &tabId);

// Seams for tests: how a window's live tab lists are read, and what receives a routed
// result. Passing an empty function restores the program's own.
using TabListProvider = std::function<QList<tablistbox *>(mainWind *)>;
using ResultSink = std::function<void(mainWind *, tablistbox *, const QByteArray &)>;
void setTabListProvider(TabListProvider provider);
void setResultSink(ResultSink sink);

} // namespace resultrouter
