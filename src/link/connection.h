#pragma once
// The connection cycle: ping, pong, getlist, database list, then one queued request.
#include <QHostAddress>
#include <QString>

class quilsocket;

namespace gfs {

// One step of the cycle on sock: "quil-ping" (connect if needed, write the ping),
// "quil-pong" (write the getlist, or ping again on a socket that is no longer
// connected) and "quil-dbzoznam" (data: the database list; announce it by
// LinkEvents::databasesChanged, then send the oldest queued frame or end the connection).
// Any other verb does nothing. A null sock is a failure (platform::NilObjectFailure).
void connakcie(quilsocket *sock, const QString &verb, const QString &data);

// Replaces the connection and its watchdog by new ones for the default server (the old
// socket is aborted, the old watchdog stopped, both released) and pings; the user waits for
// that cycle's database list. Requests of open tabs whose results were still owed on the old
// connection go back to the front of the queue.
void pripojma();

// Makes a new socket and a watchdog, armed when a server is set up, for the default server and
// stores them in gfs::mojTCPsocketx and gfs::mojPingTimer, without pinging. Old ones, if any, are
// aborted, stopped and released.
void makeConnectionObjects();

// The ticket field of a request: always the empty text.
QString urobticket(const QString &);

} // namespace gfs

namespace quillink {

// Sends a search or browse request: queues frame in gfs::hladaneSQLfrazy and starts a cycle
// (startCycle), so no request waits for an unrelated later action.
void sendRequest(const QString &frame);
// Takes every request whose tab has closed (the tab, or its window) out of the queue: it never
// goes out. A cycle already started for it runs on and carries the next queued request, or none.
void withdrawClosedTabsRequests();
// Starts a cycle on the current connection: makes the connection objects when there are
// none, then pings. The cycle sends the oldest queued request, or ends the connection.
void startCycle();
// The local address a new request carries (field 3): that of the current socket, whose
// connection objects are made first, without a ping, when there are none.
QString localAddressForRequest();

// The local address the system would use towards address:port, read without
// connecting: an address literal is routed through an unconnected-until-now UDP socket
// (no packet is sent); "localhost" gives the loopback address; another host name gives
// the first address of an interface that is up and not the loopback. Empty when none.
QString routeLocalAddress(const QString &address, qint32 port);

// An address as frames carry it: an IPv4 address in IPv6 form is written as IPv4.
QString addressText(const QHostAddress &address);

} // namespace quillink
