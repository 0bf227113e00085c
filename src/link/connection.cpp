#include "link/connection.h"

#include "link/frames.h"
#include "link/linkevents.h"
#include "link/messages.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "platform/failures.h"
#include "platform/text.h"
#include "settings/gfs.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>

using platform::textEquals;

namespace gfs {

namespace {

void ping(quilsocket *sock)
{
    if (!sock->isConnected())
        sock->connectToServer();
    // Without a server (a first start) nothing connects, so nothing is written or watched.
    // Every cycle's ping is watched, a ping on a kept socket included: the socket times it.
    sock->writePing(quillink::pingFrame(sock->localAddressText(), PREFmojeMeno));
}

// Lets go of the connection objects: the socket is aborted, the watchdog stopped.
void releaseWatchdog()
{
    if (quiltimer *timer = mojPingTimer.data()) {
        timer->stop();
        timer->deleteLater();
    }
    mojPingTimer.clear();
}

void releaseConnectionObjects()
{
    releaseWatchdog();
    if (quilsocket *sock = mojTCPsocketx.data()) {
        mojTCPsocketx.clear();
        sock->status = QStringLiteral("odpajam");
        sock->abort();
        sock->status.clear();
        sock->deleteLater();
    }
}

// The database list has arrived and the queue is empty: drop the connection.
void endConnection(quilsocket *sock)
{
    releaseWatchdog();
    if (mojTCPsocketx) {
        if (sock->isConnected()) {
            sock->status = QStringLiteral("odpajam");
            sock->disconnectOnPurpose();
            sock->status.clear();
        }
        if (mojTCPsocketx != sock)
            mojTCPsocketx->deleteLater();
        sock->deleteLater();
        mojTCPsocketx.clear();
    }
}

void databaseList(quilsocket *sock, const QString &data)
{
    const quillink::DatabaseList list = quillink::parseDatabaseList(data);
    emit quillink::events()->databasesChanged(list.names, list.paths);

    if (hladaneSQLfrazy.isEmpty()) {
        // Answers still owed on this connection (several requests in flight), or a tab still
        // waiting on it, keep it up; the last answer disconnects it.
        if (!sock->mayEndOnPurpose())
            return;
        endConnection(sock);
        return;
    }
    if (!sock->isConnected())
        sock->connectToServer();
    if (sock->writeRequest(hladaneSQLfrazy.first()))
        hladaneSQLfrazy.removeFirst();
}

} // namespace

void connakcie(quilsocket *sock, const QString &verb, const QString &data)
{
    if (!sock)
        throw platform::NilObjectFailure(QStringLiteral("gfs.connakcie: no socket"));
    if (textEquals(verb, QStringLiteral("quil-ping"))) {
        ping(sock);
    } else if (textEquals(verb, QStringLiteral("quil-pong"))) {
        if (sock->isConnected())
            sock->writeGetlist(quillink::getlistFrame(sock->localAddressText(), PREFmojeMeno));
        else
            connakcie(sock, QStringLiteral("quil-ping"), QString());
    } else if (textEquals(verb, QStringLiteral("quil-dbzoznam"))) {
        databaseList(sock, data);
    }
}

void makeConnectionObjects()
{
    releaseConnectionObjects();
    auto *sock = new quilsocket;
    sock->address = PREFipcka;
    sock->port = PREFport;
    auto *timer = new quiltimer;
    timer->ipmojhospojenia = PREFipcka;
    if (sock->hasServer())
        timer->arm(PREFpingLIMIT);
    mojTCPsocketx = sock;
    mojPingTimer = timer;
}

void pripojma()
{
    // Requests written on the old connection whose results have not arrived go first on
    // the new one: searches and browse steps only read, so sending them again is safe.
    if (mojTCPsocketx)
        hladaneSQLfrazy = mojTCPsocketx->takeUnanswered() + hladaneSQLfrazy;
    makeConnectionObjects();
    // The user waits for this cycle's database list, whether or not it carries a request.
    mojTCPsocketx->startWaitedCycle();
    connakcie(mojTCPsocketx, QStringLiteral("quil-ping"), QString());
}

QString urobticket(const QString &)
{
    return QString();
}

} // namespace gfs

namespace quillink {

static void makeConnectionObjectsIfNone()
{
    if (!gfs::mojTCPsocketx)
        gfs::makeConnectionObjects();
}

void startCycle()
{
    makeConnectionObjectsIfNone();
    gfs::connakcie(gfs::mojTCPsocketx, QStringLiteral("quil-ping"), QString());
}

void sendRequest(const QString &frame)
{
    gfs::hladaneSQLfrazy.append(frame);
    startCycle();
}

void withdrawClosedTabsRequests()
{
    gfs::hladaneSQLfrazy.removeIf([](const QString &frame) { return !tabOpen(frameTabId(frame)); });
}

QString localAddressForRequest()
{
    makeConnectionObjectsIfNone();
    return gfs::mojTCPsocketx->localAddressText();
}

QString addressText(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : address.toString();
}

QString routeLocalAddress(const QString &address, qint32 port)
{
    const QString host = address.trimmed();
    QHostAddress literal;
    if (textEquals(host, QStringLiteral("localhost")))
        literal = QHostAddress(QHostAddress::LocalHost);
    else
        literal.setAddress(host);
    if (!literal.isNull()) {
        // Connecting a UDP socket only picks the route; nothing is sent.
        QUdpSocket probe;
        probe.connectToHost(literal, quint16((port >= 1 && port <= 65535) ? port : 9));
        const QHostAddress local = probe.localAddress();
        probe.abort();
        if (!local.isNull() && local != QHostAddress(QHostAddress::AnyIPv4)
            && local != QHostAddress(QHostAddress::AnyIPv6)) {
            return addressText(local);
        }
    }
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : nic.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
    }
    return literal.isNull() ? QString() : literal.toString();
}

} // namespace quillink
