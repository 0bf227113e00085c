#include "link/quilsocket.h"

#include "link/connection.h"
#include "link/frames.h"
#include "link/linkevents.h"
#include "link/messages.h"
#include "link/quiltimer.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "settings/gfs.h"

#include <algorithm>

using platform::textEquals;
using quillink::tabOpen;

qsizetype quilsocket::maxMessageBytes = MessageBuffer::kDefaultMaxBytes;

quilsocket::quilsocket(QObject *parent)
    : QTcpSocket(parent)
{
    // The socket takes at most this much from the system at a time, so that one data event
    // never holds the GUI thread for long on a large message; the rest waits in the system.
    setReadBufferSize(kReadPieceBytes);
    connect(this, &QIODevice::readyRead, this, &quilsocket::Event_DataAvailable);
    connect(this, &QAbstractSocket::errorOccurred, this, &quilsocket::Event_Error);
    connect(this, &QAbstractSocket::disconnected, this, &quilsocket::connectionEnded);
}

// The base class closes the connection in its destructor and signals it; by then this
// object's own part is gone, so nothing of it may hear that signal.
quilsocket::~quilsocket()
{
    disconnect(this, nullptr, this, nullptr);
}

QString quilsocket::msg_messagetoolarge()
{
    return platform::loc("quilsocket.msg_messagetoolarge",
        "The server's answer is larger than XXXMBXXX MB. "
        "The connection was closed.");
}

QString quilsocket::msg_badport()
{
    return platform::loc("quilsocket.msg_badport",
        "The port XXXPORTXXX of server XXXSERVERIPXXX is not "
        "between 1 and 65535. Check the server's port in "
        "Preferences.");
}

QString quilsocket::status_notconnected()
{
    return platform::loc("quilsocket.status_notconnected",
        "The server did not answer: the connection could not be made");
}

QString quilsocket::status_closedbeforeresult()
{
    return platform::loc("quilsocket.status_closedbeforeresult",
        "The server did not answer: connection closed before the result "
        "arrived");
}

QString quilsocket::status_toolarge()
{
    return platform::loc("quilsocket.status_toolarge",
        "The server's answer was too large: the connection was closed");
}

void quilsocket::connectToServer()
{
    switch (state()) {
    case ConnectedState:
    case ConnectingState:
    case HostLookupState:
        return; // frames written now are sent once the connection is up
    case ClosingState:
    case BoundState:
    case ListeningState:
        abort();
        break;
    case UnconnectedState:
        break;
    }
    if (!hasServer())
        return; // no server set up yet (a first start): the setup message says what to do
    if (port < 1 || port > 65535) {
        if (!m_reportedBadPort) {
            m_reportedBadPort = true;
            QString text = platform::textReplaceFirst(
                msg_badport(), QStringLiteral("XXXPORTXXX"), QString::number(port));
            platform::messageLater(
                platform::textReplaceFirst(text, QStringLiteral("XXXSERVERIPXXX"), address));
        }
        return;
    }
    m_buffer.clear();
    m_buffer.setMaxBytes(maxMessageBytes);
    forgetOwed();
    m_closingOnPurpose = false;
    m_reported = false;
    connectToHost(address, quint16(port));
}

bool quilsocket::writeFrame(const QString &frame)
{
    if (state() == UnconnectedState)
        return false; // refused connect: nothing can carry the frame
    write(frame.toUtf8());
    return true;
}

bool quilsocket::writePing(const QString &frame)
{
    // A cycle that starts with nothing owed is a new episode: its loss is reported anew.
    if (m_owed.isEmpty() && m_sent.isEmpty())
        m_reported = false;
    const bool waited = std::exchange(m_nextCycleWaited, false);
    if (!writeFrame(frame))
        return false;
    m_owed.expect(OwedAnswers::Kind::Pong, QString(), waited);
    updateWatch(false);
    return true;
}

bool quilsocket::writeGetlist(const QString &frame)
{
    const bool waited = std::exchange(m_nextCycleWaited, false);
    if (!writeFrame(frame))
        return false;
    m_owed.expect(OwedAnswers::Kind::DatabaseList, QString(), waited);
    return true;
}

bool quilsocket::writeRequest(const QString &frame)
{
    if (!writeFrame(frame))
        return false;
    m_sent.append(frame);
    m_owed.expect(OwedAnswers::Kind::Result, quillink::frameTabId(frame));
    return true;
}

bool quilsocket::crossOff(OwedAnswers::Kind kind, const QString &tabId, bool *waited)
{
    if (!m_owed.crossOff(kind, tabId, waited))
        return false;
    updateWatch(true);
    return true;
}

void quilsocket::updateWatch(bool afterArrival)
{
    // An arrival that leaves a ping watched was owed ahead of it (what was ahead and is still
    // owed is late): that ping's limit runs from now.
    const quint64 ping = m_owed.watchedPing();
    const bool start = ping != 0 && (afterArrival || ping != m_watchedPing);
    m_watchedPing = ping;
    if (gfs::mojTCPsocketx != this || !gfs::mojPingTimer)
        return;
    if (ping == 0)
        gfs::mojPingTimer->stop();
    else if (start)
        gfs::mojPingTimer->arm(gfs::PREFpingLIMIT);
}

void quilsocket::strikeOff(const QString &tabId)
{
    for (qsizetype i = 0; i < m_sent.size(); ++i) {
        if (textEquals(quillink::frameTabId(m_sent.at(i)), tabId)) {
            m_sent.removeAt(i);
            return;
        }
    }
}

void quilsocket::disconnectOnPurpose()
{
    m_closingOnPurpose = true;
    disconnectFromHost();
}

QStringList quilsocket::takeUnanswered()
{
    // Nothing is owed to a closed tab.
    QStringList open;
    for (const QString &frame : std::exchange(m_sent, {})) {
        if (tabOpen(quillink::frameTabId(frame)))
            open << frame;
    }
    return open;
}

QString quilsocket::localAddressText()
{
    if (isConnected()) {
        const QHostAddress local = localAddress();
        if (!local.isNull())
            m_lastLocalAddress = quillink::addressText(local);
    }
    if (!m_lastLocalAddress.isEmpty())
        return m_lastLocalAddress;
    return quillink::routeLocalAddress(address, port);
}

void quilsocket::Event_DataAvailable()
{
    // A socket that is no longer the connection is ignored.
    if (gfs::mojTCPsocketx != this) {
        skip(bytesAvailable());
        return;
    }
    m_buffer.readFrom(*this);
    while (std::optional<QByteArray> message = m_buffer.takeMessage()) {
        handleMessage(std::move(*message));
        if (gfs::mojTCPsocketx != this)
            return;
    }
    if (m_buffer.overLimit()) {
        const qsizetype mb = m_buffer.maxBytes() / (1024 * 1024);
        m_buffer.clear();
        giveUp(platform::textReplaceFirst(
                   msg_messagetoolarge(), QStringLiteral("XXXMBXXX"), QString::number(mb)),
            status_toolarge(), false);
        m_closingOnPurpose = true;
        status = QStringLiteral("odpajam");
        abort();
        status.clear();
    }
}

void quilsocket::handleMessage(QByteArray message)
{
    const QString root = quillink::rootName(message);
    if (textEquals(root, QStringLiteral("answer"))) {
        const quillink::Answer answer = quillink::parseAnswer(QString::fromUtf8(message));
        emit quillink::events()->spotlightChanged(quillink::spotlightOffered(answer.system));
        // An answer to nothing owed (a second pong for one ping, say) carries on no cycle.
        if (textEquals(answer.action, QStringLiteral("quil-pong"))) {
            // Crossing off the pong moves the watch on to the next ping owed, or switches it off.
            // The cycle goes on as waited as it began.
            bool waited = false;
            if (crossOff(OwedAnswers::Kind::Pong, QString(), &waited)) {
                m_nextCycleWaited = waited;
                gfs::connakcie(this, QStringLiteral("quil-pong"), QString());
            }
        } else if (textEquals(answer.action, QStringLiteral("quil-dbzoznam"))) {
            if (crossOff(OwedAnswers::Kind::DatabaseList))
                gfs::connakcie(this, QStringLiteral("quil-dbzoznam"), answer.databases);
        }
    } else if (textEquals(root, QStringLiteral("result"))) {
        handleResult(std::move(message));
    }
}

void quilsocket::handleResult(QByteArray message)
{
    const quillink::ResultMessage result = quillink::parseResult(std::move(message));
    const bool answered = crossOff(OwedAnswers::Kind::Result, result.tab);
    bool routed = false;
    emit quillink::events()->resultArrived(result, &routed);
    // The request waits no longer once its result reached its tab, or when no window holds a
    // tab with its id (the user closed it). A result that named a wrong window while its tab is
    // open leaves the request owed: if the connection ends first, that tab is told.
    if (routed || !tabOpen(result.tab))
        strikeOff(result.tab);
    if (gfs::mojTCPsocketx != this)
        return;
    // Requests still queued that no cycle under way will send: the next cycle starts now,
    // so no request waits for a later, unrelated action.
    if (gfs::hladaneSQLfrazy.size() > m_owed.cyclesUnderway()) {
        gfs::connakcie(this, QStringLiteral("quil-ping"), QString());
        return;
    }
    if (!routed || !answered)
        return; // dropped, or an answer to nothing owed: the connection stays as it is
    // The connection is kept, disconnected, once nothing is owed on it and no tab waits on it.
    if (mayEndOnPurpose())
        disconnectOnPurpose();
}

static bool anyTabOpen(const QStringList &frames)
{
    return std::any_of(frames.cbegin(), frames.cend(),
        [](const QString &frame) { return tabOpen(quillink::frameTabId(frame)); });
}

bool quilsocket::mayEndOnPurpose() const
{
    return m_owed.isEmpty() && !anyTabOpen(m_sent);
}

bool quilsocket::anythingWaiting() const
{
    // The user waits for the database list of Connect to Server or of a new window.
    if (m_owed.waitedCycleUnderway())
        return true;
    // Nothing is owed to a closed tab.
    return anyTabOpen(waitingFrames());
}

// Tells the tab of each frame why, through the given link signal.
static void tellTabs(const QStringList &frames,
    void (quillink::LinkEvents::*tell)(const QString &, const QString &), const QString &why)
{
    for (const QString &frame : frames) {
        const QString tab = quillink::frameTabId(frame);
        if (!tab.isEmpty())
            (quillink::events()->*tell)(tab, why); // raises the signal
    }
}

void quilsocket::giveUp(const QString &message, const QString &why, bool withBeep)
{
    if (gfs::mojTCPsocketx == this && gfs::mojPingTimer)
        gfs::mojPingTimer->stop(); // one message: the watchdog has nothing more to say
    if (!m_reported && !message.isEmpty()) {
        m_reported = true;
        if (withBeep)
            platform::beep();
        platform::messageLater(message);
    }
    const QStringList frames = waitingFrames();
    m_sent.clear();
    if (gfs::mojTCPsocketx == this)
        gfs::hladaneSQLfrazy.clear();
    forgetOwed();
    tellTabs(frames, &quillink::LinkEvents::requestFailed, why);
}

void quilsocket::reportSlowAnswer(const QString &message, const QString &why)
{
    // The pongs owed are late: they no longer count as cycles under way, so the next request
    // starts a cycle of its own, and a newer ping is watched on its own; a late answer still
    // carries on the cycle it belongs to.
    m_owed.markPongsLate();
    updateWatch(false);
    if (!m_reported) {
        m_reported = true;
        platform::messageLater(message);
    }
    tellTabs(waitingFrames(), &quillink::LinkEvents::requestDelayed, why);
}

QStringList quilsocket::waitingFrames() const
{
    QStringList frames = m_sent;
    if (gfs::mojTCPsocketx == this)
        frames += gfs::hladaneSQLfrazy;
    return frames;
}

void quilsocket::forgetOwed()
{
    m_owed.clear();
    // Nothing owed, nothing to watch: a connection that ended with nobody waiting on it gives
    // no watchdog report afterwards.
    updateWatch(false);
}

bool quilsocket::lossToReport() const
{
    return acceptingerrogs && status != QStringLiteral("odpajam") && !m_closingOnPurpose
        && gfs::mojTCPsocketx == this && anythingWaiting();
}

// Qt's socket errors in the codes the report shows: 102 for a connection refused or lost
// (ConnectionRefusedError, RemoteHostClosedError), 22 for a server that cannot be reached
// (HostNotFoundError, NetworkError, SocketTimeoutError), 100 for any other error of the
// socket layer.
static int reportCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
        return 102;
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return 22;
    default:
        return 100;
    }
}

QString quilsocket::errorReport(
    QAbstractSocket::SocketError error, const QString &address, qint32 number)
{
    const int code = reportCode(error);
    QString text = QStringLiteral("Error ") + QString::number(code) + QStringLiteral(":")
        + QString::number(number);
    if (code == 102 || code == 22) {
        text += QStringLiteral("\nServer cannot be contacted on ") + address
            + QStringLiteral("\nCheck server's address. If address is correct, server is "
                             "probably offline or has been disconnected or is not working "
                             "properly.");
    }
    return text;
}

QString quilsocket::whyForError(QAbstractSocket::SocketError error)
{
    return error == RemoteHostClosedError ? status_closedbeforeresult() : status_notconnected();
}

void quilsocket::Event_Error(QAbstractSocket::SocketError error)
{
    if (lossToReport())
        giveUp(errorReport(error, address, mojecislo), whyForError(error), true);
    // A connection refused or never made ends without a close: nothing more can arrive, so
    // nothing is owed or watched, and nobody who does not wait gets a watchdog report later.
    if (state() == UnconnectedState)
        forgetOwed();
}

void quilsocket::connectionEnded()
{
    // A close the error event did not see (or a close without an error) while requests
    // waited is reported as a lost connection.
    if (lossToReport()) {
        giveUp(errorReport(RemoteHostClosedError, address, mojecislo), status_closedbeforeresult(),
            true);
    }
    // Nothing more can arrive once the connection is down, and what it left half-received
    // is of no use: the buffer lets its memory go now, not at the next connection.
    forgetOwed();
    m_buffer.clear();
}
