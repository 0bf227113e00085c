/*
 * Keeps the single notifier, made on first call, and asks through it whether a tab is open; an
 * empty tab id is never open.
 */
#include "link/linkevents.h"

namespace quillink {

LinkEvents *events()
{
    static LinkEvents *object = new LinkEvents;
    return object;
}

bool tabOpen(const QString &tabId)
{
    bool open = false;
    if (!tabId.isEmpty())
        emit events()->tabOpenAsked(tabId, &open);
    return open;
}

} // namespace quillink
