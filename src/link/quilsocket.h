#pragma once
// The connection to the catalog server. It moves bytes: it writes frames, collects the
// arriving bytes until a message is whole and hands each message to the link's steps.
#include "link/messagebuffer.h"

#include <QString>
#include <QTcpSocket>

class quilsocket : public QTcpSocket
{
    Q_OBJECT
public:
    explicit quilsocket(QObject *parent = nullptr);
    ~quilsocket() override;

    QString address; // the server's address, set before the first connect
    qint32 port = 0; // its port; refused outside 1 to 65535
    QString status; // "odpajam" while the client disconnects on its own initiative
    bool acceptingerrogs = false; // error reports; nothing switches them on
    qint32 mojecislo = 0;

    // The size cap of one message; the connection ends when a message grows past it.
    static qsizetype maxMessageBytes;

    bool isConnected() const { return state() == ConnectedState; }
    // Connects to address and port unless connected or already connecting. The receive
    // buffer starts empty on every new connection.
    void connectToServer();
    // Writes one frame in one write as UTF-8; the server owes one answer for it.
    void writeFrame(const QString &frame);
    // The address of this end of the connection (field 3 of every frame).
    QString localAddressText();
    // Answers still owed for the frames written on the current connection.
    int answersOwed() const { return m_owed; }

    void Event_DataAvailable();
    void Event_Error(QAbstractSocket::SocketError error);

    static QString msg_messagetoolarge();
    static QString msg_badport();

private:
    void handleMessage(QByteArray message);
    void handleResult(QByteArray message);

    MessageBuffer m_buffer;
    int m_owed = 0;
    QString m_lastLocalAddress;
    bool m_reportedBadPort = false;
};
