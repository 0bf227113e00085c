#pragma once
// A catalog server for the tests and for trying the client by hand. It listens on
// 127.0.0.1, reads request frames, and answers "quil-ping" with "quil-pong",
// "quil-getlist" with its databases, and every search and browse with a result that
// echoes the tab id and the window id in it. Catalogs are SQLite files opened read-only.
#include "peer/framesplitter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;
struct sqlite3;

namespace peer {

// A catalog database: its shown name, the identifier requests carry, the open file.
class CatalogDb
{
public:
    ~CatalogDb();
    bool open(const QString &file, QString *error = nullptr);
    QString name;
    QString id;
    // The records ("<record ... />" each) of the rows the query gives; bound values
    // only. A statement that fails gives no records.
    QByteArray records(const QByteArray &sql, const QStringList &values) const;

private:
    sqlite3 *m_db = nullptr;
};

class CatalogPeer : public QObject
{
    Q_OBJECT
public:
    explicit CatalogPeer(QObject *parent = nullptr);
    ~CatalogPeer() override;

    // Listens on 127.0.0.1; port 0 takes a free port.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // The server goes down: it stops listening and drops every connection. listen() on
    // the same port brings it back; until then the port stays held, so that no other process
    // takes it in between, and connections to it are refused.
    void stop();

    // Loads every catalog file of the folder, in file-name order.
    int addCatalogFolder(const QString &folder);
    bool addCatalog(const QString &file);
    QStringList databaseIds() const;

    void setSpotlight(bool offered);
    QString systemText() const;

    // How the replies to one verb are sent. Applies to every reply of that verb until
    // changed.
    struct Behaviour
    {
        bool withhold = false; // never answer
        int delayMs = 0; // wait before answering
        // Cut positions of the reply: it is written in pieces, pieceGapMs apart.
        std::function<QList<qsizetype>(const QByteArray &reply)> cuts;
        int pieceGapMs = 20;
        qsizetype closeAfterBytes = -1; // write this many bytes of the reply, then close
        QByteArray raw; // send this instead of the reply, when set
        QByteArray window; // a result names this window id instead of the one it was given
        bool upperTab = false; // a result echoes its tab id in capitals
        bool twice = false; // the reply is sent a second time right after the first
        QByteArray before; // sent just before the reply, when set
        int skip = 0; // the frame of this verb with this number (from 1) gets no reply
        // After replying to the frame of this verb with this number (from 1), the connection
        // answers nothing more.
        int hangAfter = 0;
        int seen = 0; // frames of this verb received since the behaviour was set
    };
    Behaviour &behaviour(const QString &verb) { return m_behaviours[verb]; }
    // Sets a behaviour from text, as quilpeer's command line gives it: "withhold",
    // "delay=MS", "split=N" (N pieces, 200 ms apart), "close-after=BYTES", "raw=TEXT",
    // "window=ID", "upper-tab", "twice", "before=TEXT", "skip=N" or "hang-after=N".
    // Returns false for a text it does not know.
    bool setBehaviour(const QString &verb, const QString &fault);
    void resetBehaviours() { m_behaviours.clear(); }

    // Writes bytes to every connected client now.
    void sendRaw(const QByteArray &bytes);

    // The reply to a frame, as sent without any behaviour; empty for an unknown verb.
    QByteArray replyFor(const Frame &frame) const;

    QList<Frame> received; // every frame, in arrival order
    int connectionsAccepted = 0;

    static QByteArray declaration();

signals:
    void frameReceived(const peer::Frame &frame);
    void clientClosed();

private:
    struct Client;
    void onNewConnection();
    void onReadyRead(Client *client);
    void handleFrames(Client *client, bool quiet);
    void queueReply(Client *client, const Frame &frame);
    void pump(Client *client);
    void releasePort();

    QByteArray answer(const QString &action, const QByteArray &extra = QByteArray()) const;
    QByteArray result(const Frame &frame) const;
    QByteArray searchRecords(const Frame &frame) const;
    QByteArray browseRecords(const Frame &frame) const;
    const CatalogDb *database(const QString &id) const;

    QTcpServer *m_server;
    QTcpSocket *m_portHolder = nullptr; // bound to the port after stop(), never listening
    QList<CatalogDb *> m_databases;
    QList<Client *> m_clients;
    QHash<QString, Behaviour> m_behaviours;
    bool m_spotlight = false;
};

// Undoes the client's escapes of a name search: "::/AP/::" -> ', "::/UV/::" -> ",
// "::/PE/::" -> %.
QString unescapeName(const QString &text);

} // namespace peer
