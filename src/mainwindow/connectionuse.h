#pragma once
// What the main window asks of the server link besides sending requests
// (quillink::sendRequest): whether a connection is there, a fresh one, and its end.
#include <QString>

namespace connectionuse {

bool haveConnection();
// A fresh connection to the default server, with a ping.
void connectAnew();
// Disconnects the current socket when it is connected; the objects stay.
void disconnectIfConnected();

} // namespace connectionuse
