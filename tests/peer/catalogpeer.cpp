/*
 * Serves catalog requests over TCP on localhost from read-only SQLite files, with misbehaviour
 * that can be set per verb. Bytes received collect in each Client's buffer and takeFrames cuts
 * them into frames. Each frame is recorded and passed to queueReply, which builds the reply with
 * replyFor and then shapes it by the verb's Behaviour into timed chunks in the client's outbox.
 * pump writes those chunks one timer at a time, so they keep their order. Search and browse
 * records come from CatalogDb::records, and stop() and listen() share m_portHolder to keep the
 * port reserved between them.
 */
#include "peer/catalogpeer.h"

#include "support/samplecatalog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <sqlite3.h>
#include <utility>

namespace peer {

namespace {

// Splits a search or browse query: searchRecords keeps the text before its first occurrence, and
// browseRecords takes the text after its last occurrence as the disk qualifier.
const QString kQuerySeparator = QStringLiteral(";''''';");
// The window id is the part of the tab id after the last occurrence of this separator.
const QString kTabIdSeparator = QStringLiteral("%%__''''__%%");
// The column order must match kRecordAttributes, because records() names the Nth column by the Nth
// attribute.
const char *kSelect = "SELECT ppath, name, itype, disk, size, dcr, dmd, vis, mt, mc FROM ";
const char *kRecordAttributes[]
    = { "ppath", "name", "itype", "disk", "size", "dcr", "dmd", "vis", "mt", "mc" };

// Attribute values are taken by the client up to the next double quote: a double quote
// in a value is written as an entity so that the record stays whole.
QByteArray attributeValue(const QByteArray &value)
{
    QByteArray out = value;
    return out.replace('"', "&quot;");
}

QByteArray attributeValue(const QString &value)
{
    return attributeValue(value.toUtf8());
}

// lower() that lowers every letter, as the client lowers the search text.
void unicodeLower(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // A NULL argument gives NULL, as the built-in lower() does.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray lowered
        = QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).toLower().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because lowered is freed on
    // return.
    sqlite3_result_text(context, lowered.constData(), int(lowered.size()), SQLITE_TRANSIENT);
}

// Puts value in place of the first name="given" of the reply.
void replaceAttribute(
    QByteArray &reply, const QByteArray &name, const QByteArray &given, const QByteArray &value)
{
    // Only an exact name="given" text is matched, so when the given value is not in the reply as
    // written, nothing is replaced and the reply stays as built.
    const QByteArray was = name + "=\"" + given + '"';
    const qsizetype at = reply.indexOf(was);
    if (at >= 0)
        reply.replace(at, was.size(), name + "=\"" + value + '"');
}

} // namespace

QString unescapeName(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("::/AP/::"), QStringLiteral("'"));
    out.replace(QStringLiteral("::/UV/::"), QStringLiteral("\""));
    out.replace(QStringLiteral("::/PE/::"), QStringLiteral("%"));
    return out;
}

// ---------------------------------------------------------------------------------------

CatalogDb::~CatalogDb()
{
    // This also runs when open() failed, since sqlite3_open_v2 can leave a handle that still needs
    // closing; closing a null handle does nothing.
    sqlite3_close(m_db);
}

bool CatalogDb::open(const QString &file, QString *error)
{
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot open ") + file;
        return false;
    }
    // Registered for this connection only, it takes the place of SQLite's ASCII-only lower(), so
    // lower(name) in conditions lowers every letter.
    sqlite3_create_function_v2(m_db, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        unicodeLower, nullptr, nullptr, nullptr);
    // The id is the file name with its suffix, and requests name it in field 5. For example,
    // /data/films.cat gives the id films.cat and, without a meta name, the shown name films.
    id = QFileInfo(file).fileName();
    sqlite3_stmt *stmt = nullptr;
    // A missing meta table or row makes prepare or step fail. name then stays empty and the base
    // name is used; finalizing a null statement is harmless.
    if (sqlite3_prepare_v2(m_db, "SELECT value FROM meta WHERE key='name'", -1, &stmt, nullptr)
            == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (name.isEmpty())
        name = QFileInfo(file).completeBaseName();
    return true;
}

QByteArray CatalogDb::records(const QByteArray &sql, const QStringList &values) const
{
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    // Any error, including a condition that does not parse, gives an empty record list rather than
    // an error reply.
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, &tail) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return QByteArray();
    }
    // One statement only: a condition cannot append a second one.
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(stmt);
        return QByteArray();
    }
    // Parameters are numbered from 1, so values[0] binds ?1 and values[1] binds ?2.
    QList<QByteArray> bound;
    for (int i = 0; i < values.size(); ++i) {
        bound << values.at(i).toUtf8();
        sqlite3_bind_text(
            stmt, i + 1, bound.last().constData(), int(bound.last().size()), SQLITE_TRANSIENT);
    }
    QByteArray out;
    // A step error also ends the loop, leaving the rows read so far.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        out += "<record";
        // At most ten columns are written, each named by kRecordAttributes; a NULL column gives an
        // empty attribute.
        for (int c = 0; c < 10 && c < sqlite3_column_count(stmt); ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            out += ' ';
            out += kRecordAttributes[c];
            out += "=\"";
            out += attributeValue(QByteArray(text ? text : ""));
            out += '"';
        }
        out += " />";
    }
    sqlite3_finalize(stmt);
    return out;
}

// ---------------------------------------------------------------------------------------

struct CatalogPeer::Client : public QObject
{
    // One timed write: its bytes go out waitMs after the previous chunk was written, and close
    // disconnects right after them.
    struct Chunk
    {
        QByteArray bytes;
        int waitMs = 0;
        bool close = false;
    };
    // A guarded pointer, because a delayed chunk can fire after the socket is gone and checks it
    // first.
    QPointer<QTcpSocket> socket;
    // Bytes received but not yet cut into frames.
    QByteArray buffer;
    // Restarted after each read that leaves bytes behind. When 30 ms pass without data,
    // handleFrames runs with quiet set, so a last search or browse frame can end.
    QTimer quiet;
    QList<Chunk> outbox;
    // True while a chunk's timer is pending, so only one timer runs per client and chunks go out
    // in order.
    bool busy = false;
    bool hung = false; // answers nothing more
};

CatalogPeer::CatalogPeer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &CatalogPeer::onNewConnection);
}

CatalogPeer::~CatalogPeer()
{
    // Clients are not deleted here, because each one is a child of its socket.
    qDeleteAll(m_databases);
}

bool CatalogPeer::listen(quint16 port)
{
    // The holding socket must go first, or listening on the held port would fail.
    releasePort();
    return m_server->listen(QHostAddress::LocalHost, port);
}

void CatalogPeer::releasePort()
{
    // std::exchange nulls the member before the delete, so a later stop() creates a fresh holder.
    delete std::exchange(m_portHolder, nullptr); // closes the socket
}

bool CatalogPeer::setBehaviour(const QString &verb, const QString &fault)
{
    // The text splits at its first '=' and the value is everything after it, so raw=a=b sends a=b.
    // Each call adds to the verb's existing Behaviour and leaves seen as it was.
    const QString name = fault.section(QLatin1Char('='), 0, 0);
    const QString value = fault.section(QLatin1Char('='), 1);
    bool ok = true;
    // This creates the verb's entry even when the text turns out to be unknown.
    Behaviour &b = behaviour(verb);
    if (name == QLatin1String("withhold") && value.isEmpty()) {
        b.withhold = true;
    } else if (name == QLatin1String("delay")) {
        // A value that is not a number sets ok to false and leaves delayMs at 0.
        b.delayMs = value.toInt(&ok);
    } else if (name == QLatin1String("split")) {
        const int pieces = value.toInt(&ok);
        ok = ok && pieces >= 1;
        // split replaces the default gap with 200 ms.
        b.pieceGapMs = 200;
        // Cuts are spread evenly: 3 pieces of a 90-byte reply give cuts at 30 and 60. One piece
        // gives no cuts, so the reply goes whole.
        b.cuts = [pieces](const QByteArray &reply) {
            QList<qsizetype> cuts;
            for (int i = 1; i < pieces; ++i)
                cuts << reply.size() * i / pieces;
            return cuts;
        };
    } else if (name == QLatin1String("close-after")) {
        b.closeAfterBytes = value.toLongLong(&ok);
    } else if (name == QLatin1String("raw") && !value.isEmpty()) {
        b.raw = value.toUtf8();
    } else if (name == QLatin1String("window") && !value.isEmpty()) {
        b.window = value.toUtf8();
    } else if (name == QLatin1String("upper-tab") && value.isEmpty()) {
        b.upperTab = true;
    } else if (name == QLatin1String("twice") && value.isEmpty()) {
        b.twice = true;
    } else if (name == QLatin1String("before") && !value.isEmpty()) {
        b.before = value.toUtf8();
    } else if (name == QLatin1String("skip")) {
        b.skip = value.toInt(&ok);
        ok = ok && b.skip >= 1;
    } else if (name == QLatin1String("hang-after")) {
        b.hangAfter = value.toInt(&ok);
        ok = ok && b.hangAfter >= 1;
    } else {
        ok = false;
    }
    return ok;
}

void CatalogPeer::stop()
{
    // Read before close(), after which serverPort() reports 0.
    const quint16 port = m_server->serverPort();
    m_server->close();
    // Iterates over a copy, because abort() emits disconnected, whose handler removes the client
    // from m_clients.
    for (Client *client : QList<Client *>(m_clients)) {
        if (client->socket)
            client->socket->abort();
    }
    // A socket bound to the port and not listening keeps it from other processes (another
    // test's server, or a client's outgoing connection) while connections to it are refused.
    // Bound without address reuse first, so that not even a server listening on it by number
    // can share it; with reuse when a closed connection of this port still lingers.
    if (port != 0 && !m_portHolder) {
        m_portHolder = new QTcpSocket(this);
        if (!m_portHolder->bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress)
            && !m_portHolder->bind(
                QHostAddress::LocalHost, port, QAbstractSocket::ReuseAddressHint))
            releasePort();
    }
}

quint16 CatalogPeer::port() const
{
    return m_server->serverPort();
}

int CatalogPeer::addCatalogFolder(const QString &folder)
{
    int added = 0;
    // Only files ending in the catalog suffix are loaded, sorted by name, so ids come in that
    // order. Files that fail to open are skipped and not counted.
    const QStringList files = QDir(folder).entryList(
        { QStringLiteral("*") + testsupport::kCatalogSuffix }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        added += addCatalog(QDir(folder).filePath(file)) ? 1 : 0;
    return added;
}

bool CatalogPeer::addCatalog(const QString &file)
{
    auto *db = new CatalogDb;
    if (!db->open(file)) {
        delete db;
        return false;
    }
    m_databases << db;
    return true;
}

QStringList CatalogPeer::databaseIds() const
{
    QStringList ids;
    for (const CatalogDb *db : m_databases)
        ids << db->id;
    return ids;
}

void CatalogPeer::setSpotlight(bool offered)
{
    m_spotlight = offered;
}

QString CatalogPeer::systemText() const
{
    return QStringLiteral("Quillarium test server 1.0***::::***")
        + (m_spotlight ? QStringLiteral("+spotlight") : QStringLiteral("-spotlight"));
}

QByteArray CatalogPeer::declaration()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
}

void CatalogPeer::sendRaw(const QByteArray &bytes)
{
    // Written directly, outside the outbox, so behaviours and pending delays do not apply and
    // these bytes can arrive before queued chunks.
    for (Client *client : std::as_const(m_clients)) {
        if (client->socket)
            client->socket->write(bytes);
    }
}

void CatalogPeer::onNewConnection()
{
    // Drains every pending connection. Each gets its own Client, owned by the socket, so deleting
    // the socket also deletes the client, its timer and its connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++connectionsAccepted;
        auto *client = new Client;
        client->setParent(socket);
        client->socket = socket;
        client->quiet.setSingleShot(true);
        client->quiet.setInterval(30);
        m_clients << client;
        connect(socket, &QTcpSocket::readyRead, client, [this, client] { onReadyRead(client); });
        connect(&client->quiet, &QTimer::timeout, client,
            [this, client] { handleFrames(client, true); });
        // deleteLater frees the socket, and with it the client, after this handler returns.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, client] {
            m_clients.removeAll(client);
            socket->deleteLater();
            emit clientClosed();
        });
    }
}

void CatalogPeer::onReadyRead(Client *client)
{
    // Appending before cutting lets a frame split over several reads be completed.
    client->buffer += client->socket->readAll();
    handleFrames(client, false);
    if (!client->buffer.isEmpty())
        client->quiet.start();
}

void CatalogPeer::handleFrames(Client *client, bool quiet)
{
    const QList<Frame> frames = takeFrames(client->buffer, quiet);
    for (const Frame &frame : frames) {
        // Every frame is recorded, including those that get no reply.
        received << frame;
        emit frameReceived(frame);
        queueReply(client, frame);
    }
}

void CatalogPeer::queueReply(Client *client, const Frame &frame)
{
    // A hung connection still records frames but never replies again.
    if (client->hung)
        return;
    Behaviour b;
    // seen is counted on the stored behaviour, and b is a copy. A verb with nothing set gets the
    // defaults, with seen 0.
    if (auto found = m_behaviours.find(frame.verb()); found != m_behaviours.end()) {
        ++found->seen;
        b = *found;
    }
    // With skip=2, the second frame of the verb raises seen to 2 and gets nothing; the first and
    // third frames are answered.
    if (b.withhold || (b.skip > 0 && b.seen == b.skip))
        return;
    // With hang-after=3, the third frame is still answered, and then hung stays set for this
    // connection.
    client->hung = b.hangAfter > 0 && b.seen == b.hangAfter;
    // raw replaces the whole reply, so the window and upper-tab edits below apply only to built
    // replies.
    QByteArray reply = b.raw.isEmpty() ? replyFor(frame) : b.raw;
    const QString tab = frame.field(7);
    if (!b.window.isEmpty() && b.raw.isEmpty())
        replaceAttribute(reply, "window", tab.section(kTabIdSeparator, -1).toUtf8(), b.window);
    if (b.upperTab && b.raw.isEmpty())
        replaceAttribute(reply, "tab", tab.toUtf8(), tab.toUpper().toUtf8());
    // An unknown verb without raw gives an empty reply and sends nothing, though it still counts
    // in seen.
    if (reply.isEmpty())
        return;
    int wait = b.delayMs;
    // The before text carries the delay, and the reply follows it with no further wait.
    if (!b.before.isEmpty()) {
        client->outbox << Client::Chunk { b.before, wait, false };
        wait = 0;
    }
    if (b.closeAfterBytes >= 0) {
        // Only the first N bytes go out, then the connection closes. pump clears the outbox at
        // that point, so a twice copy is never sent.
        client->outbox << Client::Chunk { reply.left(b.closeAfterBytes), wait, true };
    } else if (b.cuts) {
        QList<qsizetype> cuts = b.cuts(reply);
        // Cuts at or before the previous one, or at or past the end, are skipped. For example, a
        // 90-byte reply cut at 30 and 60 sends bytes 0-30 after the delay, then 30-60 and 60-90,
        // each pieceGapMs later.
        std::sort(cuts.begin(), cuts.end());
        qsizetype from = 0;
        for (qsizetype cut : cuts) {
            if (cut <= from || cut >= reply.size())
                continue;
            client->outbox << Client::Chunk { reply.mid(from, cut - from), wait, false };
            from = cut;
            wait = b.pieceGapMs;
        }
        client->outbox << Client::Chunk { reply.mid(from), wait, false };
    } else {
        client->outbox << Client::Chunk { reply, wait, false };
    }
    if (b.twice)
        client->outbox << Client::Chunk { reply, 0, false };
    pump(client);
}

void CatalogPeer::pump(Client *client)
{
    // Returns while a chunk is pending; that chunk's timer calls pump again after writing.
    if (client->busy || client->outbox.isEmpty())
        return;
    client->busy = true;
    const Client::Chunk chunk = client->outbox.takeFirst();
    // With client as the timer's context, the timer never fires if the socket, and with it the
    // client, is deleted first.
    QTimer::singleShot(chunk.waitMs, client, [this, client, chunk] {
        client->busy = false;
        if (!client->socket)
            return;
        client->socket->write(chunk.bytes);
        client->socket->flush();
        if (chunk.close) {
            // Drops whatever was queued after the closing chunk.
            client->outbox.clear();
            client->socket->disconnectFromHost();
            return;
        }
        pump(client);
    });
}

QByteArray CatalogPeer::replyFor(const Frame &frame) const
{
    const QString verb = frame.verb();
    if (verb == QLatin1String("quil-ping"))
        return answer(QStringLiteral("quil-pong"));
    if (verb == QLatin1String("quil-getlist")) {
        // Each database gives its shown name and its id; later requests name it by the id.
        QByteArray list = "<databases>";
        for (const CatalogDb *db : m_databases)
            list += "<database name=\"" + attributeValue(db->name) + "\" path=\""
                + attributeValue(db->id) + "\" />";
        list += "</databases>";
        return answer(QStringLiteral("quil-dbzoznam"), list);
    }
    if (verb == QLatin1String("quil-search") || verb == QLatin1String("quil-browse"))
        return result(frame);
    return QByteArray();
}

QByteArray CatalogPeer::answer(const QString &action, const QByteArray &extra) const
{
    // The system text goes through attributeValue, while the action is inserted as is.
    return declaration() + "<answer><data action=\"" + action.toUtf8()
        + "\" address=\"127.0.0.1\" status=\"ok\" system=\"" + attributeValue(systemText())
        + "\" />" + extra + "</answer>";
}

QByteArray CatalogPeer::result(const Frame &frame) const
{
    const QString tab = frame.field(7);
    const QString window = tab.section(kTabIdSeparator, -1);
    const QByteArray records = frame.verb() == QLatin1String("quil-search") ? searchRecords(frame)
                                                                            : browseRecords(frame);
    // The description echoes the window id, the tab id and the query exactly as they came.
    return declaration() + "<result><description window=\"" + window.toUtf8() + "\" tab=\""
        + tab.toUtf8() + "\" sqlquery=\"" + frame.field(6).toUtf8() + "\" /><records>" + records
        + "</records></result>";
}

const CatalogDb *CatalogPeer::database(const QString &id) const
{
    // The first match wins, so when an id is duplicated only the first catalog is served.
    for (const CatalogDb *db : m_databases) {
        if (db->id == id)
            return db;
    }
    return nullptr;
}

QByteArray CatalogPeer::searchRecords(const Frame &frame) const
{
    // The name searches of the search bar; anything else is an SQL condition.
    static const QRegularExpression nameSearch(
        QStringLiteral("^(lower\\(name\\)|name) LIKE '%(.*)%'( AND \\(itype=0 OR itype=2\\)| "
                       "AND itype=1)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString query = frame.field(6);
    QByteArray sql;
    QStringList values;
    const QRegularExpressionMatch m = nameSearch.match(query);
    // A name search becomes a bound instr() test, so its text is matched literally and % or _ are
    // not wildcards. For example, lower(name) LIKE '%ab%' AND itype=1 gives WHERE
    // instr(lower(name), ?1) > 0 AND itype=1 with ?1 = ab. A quote in the text sends the query to
    // the generic branch.
    if (m.hasMatch() && !m.captured(2).contains(QLatin1Char('\''))) {
        const bool lowered = m.captured(1).startsWith(QLatin1String("lower"));
        sql = QByteArray(kSelect) + "items WHERE instr(" + (lowered ? "lower(name)" : "name")
            + ", ?1) > 0" + m.captured(3).toUtf8();
        values << unescapeName(m.captured(2));
    } else {
        // Any other condition is inserted as SQL, using only the part before the first query
        // separator; records() refuses it when it holds a second statement.
        sql = QByteArray(kSelect) + "items WHERE (" + query.section(kQuerySeparator, 0, 0).toUtf8()
            + ")";
    }
    QByteArray out;
    // Field 5 lists database ids separated by "::". Unknown ids are skipped, and records are
    // concatenated in the listed order.
    for (const QString &id : frame.field(5).split(QStringLiteral("::"), Qt::SkipEmptyParts)) {
        if (const CatalogDb *db = database(id))
            out += db->records(sql, values);
    }
    return out;
}

QByteArray CatalogPeer::browseRecords(const Frame &frame) const
{
    // A browse names a single database; an unknown id gives no records.
    const CatalogDb *db = database(frame.field(5));
    if (!db)
        return QByteArray();
    const QString query = frame.field(6);
    const qsizetype cut = query.lastIndexOf(kQuerySeparator);
    const QString statement = cut < 0 ? query : query.left(cut);
    // With no separator the qualifier is empty, and it is still bound as the disk to compare.
    const QString qualifier = cut < 0 ? QString() : query.mid(cut + kQuerySeparator.size());
    // getdisks, in any letter case, lists the disks table instead of items.
    if (qualifier.compare(QLatin1String("getdisks"), Qt::CaseInsensitive) == 0)
        return db->records(QByteArray(kSelect) + "disks ORDER BY disk ASC", {});

    // Keeps rows whose disk value, up to its first '::/::', equals ?1, which is the qualifier.
    const QByteArray onDisk = " AND substr(disk, 1, instr(disk, '::/::') - 1) = ?1";
    static const QRegularExpression folder(
        QStringLiteral("^ppath='((?:[^']|'')*)'$"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = folder.match(statement);
    if (m.hasMatch()) {
        // The doubled quotes of the SQL literal are undone and the path is bound as ?2; for
        // example, ppath='It''s' binds It's.
        QString path = m.captured(1);
        path.replace(QStringLiteral("''"), QStringLiteral("'"));
        return db->records(QByteArray(kSelect) + "items WHERE ppath = ?2" + onDisk
                + " ORDER BY itype DESC, name ASC",
            { qualifier, path });
    }
    // Any other statement is inserted as SQL inside parentheses and is still limited to the
    // qualifier's disk.
    return db->records(
        QByteArray(kSelect) + "items WHERE (" + statement.toUtf8() + ")" + onDisk, { qualifier });
}

} // namespace peer
