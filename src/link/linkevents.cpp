#include "link/linkevents.h"

namespace quillink {

LinkEvents *events()
{
    static LinkEvents *object = new LinkEvents;
    return object;
}

} // namespace quillink
