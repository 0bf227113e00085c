#pragma once
// What the main window asks of the server link.
#include <QString>

namespace connectionuse {

bool haveConnection();
// Makes the socket and watchdog for the default server when there are none (no ping).
void makeConnectionObjects();
// The local address of the current connection socket; empty without one.
QString localAddress();
// Starts a cycle on the current socket with "quil-ping"; nothing without one.
void ping();
// A fresh connection to the default server, with a ping.
void connectAnew();
// Disconnects the current socket when it is connected; the objects stay.
void disconnectIfConnected();
QString ticket();

} // namespace connectionuse
