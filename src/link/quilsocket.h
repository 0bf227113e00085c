#pragma once
// The connection to the catalog server. It moves bytes: it writes frames, collects the
// arriving bytes until a message is whole and hands each message to the link's steps.
#include "link/messagebuffer.h"
#include "link/owedanswers.h"
#include "platform/text.h"

#include <QString>
#include <QStringList>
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
    bool acceptingerrogs = true; // error reports: on, so that no request is lost in silence
    qint32 mojecislo = 0;

    // The size cap of one message; the connection ends when a message grows past it.
    static qsizetype maxMessageBytes;
    // The most one data event reads.
    static constexpr qint64 kReadPieceBytes = 512 * 1024;

    bool isConnected() const { return state() == ConnectedState; }
    // Whether a server is set up for this socket (a first start has none).
    bool hasServer() const { return !platform::isBlank(address); }
    // Connects to address and port unless connected or already connecting. The receive
    // buffer starts empty on every new connection. Nothing happens without a server.
    void connectToServer();
    // The next ping starts a cycle the user waits for though it carries no request of its own
    // (Connect to Server, a new window): its loss is reported until its database list comes.
    void startWaitedCycle() { m_nextCycleWaited = true; }
    // Each writes one frame in one write as UTF-8, and its answer is owed. They return false
    // when nothing could carry the frame (no connection under way).
    // A ping of a new cycle: a pong is owed, and the watchdog times it.
    bool writePing(const QString &frame);
    // A getlist: a database list is owed.
    bool writeGetlist(const QString &frame);
    // A search or browse request; its tab waits on this connection until its result.
    bool writeRequest(const QString &frame);
    // Disconnects on the client's own initiative: nothing owed is reported as lost.
    void disconnectOnPurpose();
    // The address of this end of the connection (field 3 of every frame).
    QString localAddressText();
    // Answers still to come on the current connection, in the order written.
    int answersOwed() const { return m_owed.size(); }
    // Whether the client may end this connection on its own: nothing is owed on it and no open
    // tab waits for a request sent on it (a result that named a wrong window leaves its tab
    // waiting, and only the connection's end or Connect to Server can tell it).
    bool mayEndOnPurpose() const;
    // Requests written on this connection whose tab still waits for their result, oldest first.
    const QStringList &unanswered() const { return m_sent; }
    // Takes them; those whose tab is still open are returned (a new connection sends them again).
    QStringList takeUnanswered();
    // Cycles started by a ping whose database list has not arrived yet, late pings aside.
    int cyclesUnderway() const { return m_owed.cyclesUnderway(); }
    // The memory the receive buffer holds, in bytes.
    qsizetype receiveBufferBytes() const { return m_buffer.capacity(); }

    // Nothing more will arrive for what waits on this connection: the user is told once per
    // connection (message, with a beep when asked), every waiting tab is told why, and the
    // queued requests leave the queue.
    void giveUp(const QString &message, const QString &why, bool withBeep);
    // The watchdog's report of a ping not answered in time: the user is told once per
    // connection, and every waiting tab shows why while it goes on waiting; the requests stay
    // queued and owed, so a late answer still carries on the cycle. The pongs owed are late from
    // now on.
    void reportSlowAnswer(const QString &message, const QString &why);
    // The error report of a socket error, and what a waiting tab is told of it.
    static QString errorReport(
        QAbstractSocket::SocketError error, const QString &address, qint32 number);
    static QString whyForError(QAbstractSocket::SocketError error);

    void Event_DataAvailable();
    void Event_Error(QAbstractSocket::SocketError error);

    static QString msg_messagetoolarge();
    static QString msg_badport();
    static QString status_notconnected();
    static QString status_closedbeforeresult();
    static QString status_toolarge();

private:
    bool writeFrame(const QString &frame);
    // Crosses off what an arriving message answers; false when it answers nothing owed.
    // *waited tells whether it was owed to a waited cycle.
    bool crossOff(OwedAnswers::Kind kind, const QString &tabId = QString(), bool *waited = nullptr);
    // The watchdog times the pong of the oldest ping owed on time with no result owed ahead of
    // it: from that ping, or from the arrival of the last answer ahead of it. Off when there is
    // none.
    void updateWatch(bool afterArrival);
    // The request of this tab id waits no longer on this connection.
    void strikeOff(const QString &tabId);
    void handleMessage(QByteArray message);
    void handleResult(QByteArray message);
    void connectionEnded();
    // Whether someone waits on this connection: an open tab whose request is queued or sent and
    // unanswered, or a cycle of Connect to Server or of a new window under way. A late pong, a
    // closed tab's request and the cycle started for it are waited for by nobody.
    bool anythingWaiting() const;
    // A socket error or close that loses what waits on this connection, and not the
    // client's own disconnect.
    bool lossToReport() const;
    void forgetOwed();
    // The frames that wait on this connection: those written on it, then those still queued.
    QStringList waitingFrames() const;

    MessageBuffer m_buffer;
    OwedAnswers m_owed;
    quint64 m_watchedPing = 0; // the ping whose pong the watchdog times; 0 for none
    bool m_nextCycleWaited = false; // the next ping or getlist written is of a waited cycle
    QStringList m_sent;
    bool m_closingOnPurpose = false;
    bool m_reported = false; // a lost request was reported on this connection
    QString m_lastLocalAddress;
    bool m_reportedBadPort = false;
};
