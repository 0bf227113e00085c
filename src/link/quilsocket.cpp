#include "link/quilsocket.h"

#include "link/connection.h"
#include "link/linkevents.h"
#include "link/messages.h"
#include "link/quiltimer.h"
#include "link/resultrouter.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "settings/gfs.h"

using platform::textEquals;

qsizetype quilsocket::maxMessageBytes = MessageBuffer::kDefaultMaxBytes;

quilsocket::quilsocket(QObject *parent)
    : QTcpSocket(parent)
{
    connect(this, &QIODevice::readyRead, this, &quilsocket::Event_DataAvailable);
    connect(this, &QAbstractSocket::errorOccurred, this, &quilsocket::Event_Error);
    // Nothing more can arrive once the connection is down.
    connect(this, &QAbstractSocket::disconnected, this, [this] { m_owed = 0; });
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
        QStringLiteral("The server's answer is larger than XXXMBXXX MB. "
                       "The connection was closed."));
}

QString quilsocket::msg_badport()
{
    return platform::loc("quilsocket.msg_badport",
        QStringLiteral("The port XXXPORTXXX of server XXXSERVERIPXXX is not "
                       "between 1 and 65535. Check the server's port in "
                       "Preferences."));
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
    if (port < 1 || port > 65535) {
        // With no server set up yet (a first start) the setup message says what to do.
        if (!m_reportedBadPort && !address.trimmed().isEmpty()) {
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
    m_owed = 0;
    connectToHost(address, quint16(port));
}

void quilsocket::writeFrame(const QString &frame)
{
    if (state() == UnconnectedState)
        return; // refused connect: nothing can carry the frame
    write(frame.toUtf8());
    ++m_owed;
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
    const QByteArray bytes = readAll();
    // A socket that is no longer the connection is ignored.
    if (gfs::mojTCPsocketx != this)
        return;
    m_buffer.append(bytes);
    while (std::optional<QByteArray> message = m_buffer.takeMessage()) {
        if (m_owed > 0)
            --m_owed;
        handleMessage(std::move(*message));
        if (gfs::mojTCPsocketx != this)
            return;
    }
    if (m_buffer.overLimit()) {
        const qsizetype mb = m_buffer.maxBytes() / (1024 * 1024);
        m_buffer.clear();
        m_owed = 0;
        status = QStringLiteral("odpajam");
        abort();
        status.clear();
        platform::messageLater(platform::textReplaceFirst(
            msg_messagetoolarge(), QStringLiteral("XXXMBXXX"), QString::number(mb)));
    }
}

void quilsocket::handleMessage(QByteArray message)
{
    const QString root = quillink::rootName(message);
    if (textEquals(root, QStringLiteral("answer"))) {
        const quillink::Answer answer = quillink::parseAnswer(QString::fromUtf8(message));
        emit quillink::events()->spotlightChanged(quillink::spotlightOffered(answer.system));
        if (textEquals(answer.action, QStringLiteral("quil-pong"))) {
            if (gfs::mojPingTimer)
                gfs::mojPingTimer->stop();
            gfs::connakcie(this, QStringLiteral("quil-pong"), QString());
        } else if (textEquals(answer.action, QStringLiteral("quil-dbzoznam"))) {
            gfs::connakcie(this, QStringLiteral("quil-dbzoznam"), answer.databases);
        }
    } else if (textEquals(root, QStringLiteral("result"))) {
        handleResult(std::move(message));
    }
}

void quilsocket::handleResult(QByteArray message)
{
    if (!quillink::routeResult(quillink::parseResult(std::move(message))))
        return; // dropped: nothing changes
    // The connection is kept, disconnected, once no answer is owed on it any more.
    if (m_owed == 0)
        disconnectFromHost();
}

void quilsocket::Event_Error(QAbstractSocket::SocketError error)
{
    if (!acceptingerrogs || status == QStringLiteral("odpajam") || gfs::mojTCPsocketx != this)
        return;
    QString text = QStringLiteral("Error ") + QString::number(int(error)) + QStringLiteral(":")
        + QString::number(mojecislo);
    if (error == ConnectionRefusedError || error == HostNotFoundError || error == SocketTimeoutError
        || error == NetworkError) {
        text += QStringLiteral("\nServer cannot be contacted on ") + address
            + QStringLiteral("\nCheck server's address. If address is correct, server is "
                             "probably offline or has been disconnected or is not working "
                             "properly.");
    }
    platform::beep();
    platform::messageLater(text);
}
