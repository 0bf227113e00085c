/*
 * Writes sample catalog databases through SQLite's C API. fillDisk turns a DiskSpec into one disk
 * row plus a fixed tree of 661 item rows. writeCatalog stores both lists in a fresh file inside
 * one transaction, next to a meta row holding the shown name. writeSampleCatalogs runs the two for
 * each of three databases, with a seed that keeps the disks' dates apart, and gives up at the
 * first file that fails.
 */
#include "support/samplecatalog.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace testsupport {

namespace {

// Both tables use this column list, and the INSERT in insertRows names the same ten columns in the
// same order.
const char *kColumns = "ppath TEXT, name TEXT, itype INTEGER, disk TEXT, size INTEGER, "
                       "dcr INTEGER, dmd INTEGER, vis TEXT, mt TEXT, mc TEXT";

// On failure, copies SQLite's message, or a fallback when there is none, into *error and then
// frees the message.
bool exec(sqlite3 *db, const QByteArray &sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : "sqlite error");
    sqlite3_free(message);
    return false;
}

// One prepared statement serves every row: all ten parameters are bound again, the statement is
// stepped, then reset. The first failing row stops the loop, and earlier rows stay in the open
// transaction.
bool insertRows(sqlite3 *db, const char *table, const QList<CatalogRow> &rows, QString *error)
{
    const QByteArray sql = QByteArray("INSERT INTO ") + table
        + " (ppath, name, itype, disk, size, dcr, dmd, vis, mt, mc) VALUES (?,?,?,?,?,?,?,?,?,?)";
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (const CatalogRow &row : rows) {
        const auto text = [&](int i, const QString &s) {
            const QByteArray u = s.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because u is
            // destroyed when the lambda returns.
            sqlite3_bind_text(stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        };
        text(1, row.ppath);
        text(2, row.name);
        sqlite3_bind_int(stmt, 3, row.itype);
        text(4, row.disk);
        sqlite3_bind_int64(stmt, 5, row.size);
        sqlite3_bind_int64(stmt, 6, row.dcr);
        sqlite3_bind_int64(stmt, 7, row.dmd);
        text(8, row.vis);
        text(9, row.mt);
        text(10, row.mc);
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(db));
            ok = false;
            break;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return ok;
}

struct DiskSpec
{
    QString id;
    QString separator;
    QString name; // shown name of the disk
    QString top; // the path listed when the disk is opened
    bool mac;
};

// Names that every disk holds somewhere, chosen for the escapes and the search rules.
const QStringList kSpecialNames = {
    QStringLiteral("Bob's notes.txt"),
    QStringLiteral("Say \"hi\".txt"),
    QStringLiteral("100% done.txt"),
    QStringLiteral("1000 days.txt"),
    QStringLiteral("Čučoriedky ľúbim.jpg"),
    QStringLiteral("日本語のメモ.txt"),
    QStringLiteral("naïve café.doc"),
    QStringLiteral("under_score.txt"),
    QStringLiteral("ÉCOLE Report.pdf"),
};

const QStringList kTopFolders
    = { QStringLiteral("Documents"), QStringLiteral("Photos"), QStringLiteral("Music"),
          QStringLiteral("Bob's stuff"), QStringLiteral("Reports 100%"), QStringLiteral("Účty") };
const QStringList kSubFolders = { QStringLiteral("2019"), QStringLiteral("2020"),
    QStringLiteral("Old drafts (v2)"), QStringLiteral("misc") };
const QStringList kExtensions = { QStringLiteral(".txt"), QStringLiteral(".jpg"),
    QStringLiteral(".pdf"), QStringLiteral(".mp3") };

// n counts items in the order they are made and drives their dates, sizes and visibility. Per
// disk: 6 top folders × (1 + 9 names + 4 × (1 + 24)) + 1 read-me = 661 items.
void fillDisk(const DiskSpec &layout, int seed, QList<CatalogRow> &disks, QList<CatalogRow> &items)
{
    const QString descriptor = diskDescriptor(layout.id, layout.separator, layout.name);
    // Example: seed 2 gives base 3600000000 + 2 × 86400 = 3600172800; item n = 10 then gets dcr
    // base + 610 and dmd base + 970.
    const qint64 base = 3600000000LL + qint64(seed) * 86400;
    CatalogRow disk;
    disk.ppath = layout.top;
    disk.name = layout.name;
    disk.itype = 0;
    disk.disk = descriptor;
    disk.size = 500LL * 1000 * 1000 * 1000;
    disk.dcr = base;
    disk.dmd = base + 3600;
    disk.vis = QStringLiteral("quil-disk");
    disks << disk;

    const auto row = [&](const QString &ppath, const QString &name, int itype, qint64 size, int n) {
        CatalogRow r;
        r.ppath = ppath;
        r.name = name;
        r.itype = itype;
        r.disk = descriptor;
        r.size = size;
        r.dcr = base + n * 61;
        r.dmd = base + n * 97;
        // Items with n = 17, 34, 51 and so on get vis "0"; all others get "1".
        r.vis = (n % 17 == 0) ? QStringLiteral("0") : QStringLiteral("1");
        // mt and mc stay empty for disks not marked mac.
        if (layout.mac) {
            r.mt = itype == 1 ? QStringLiteral("fold") : QStringLiteral("TEXT");
            r.mc = itype == 1 ? QStringLiteral("MACS") : QStringLiteral("ttxt");
        }
        items << r;
    };
    int n = 0;
    for (const QString &top : kTopFolders) {
        row(layout.top, top, 1, 0, ++n);
        // For example, "Macintosh HD:" + "Documents" + ":" gives "Macintosh HD:Documents:".
        const QString topPath = layout.top + top + layout.separator;
        for (const QString &special : kSpecialNames) {
            ++n;
            // The first special name in the first folder has n = 2, so its size is 1014.
            row(topPath, special, 0, 1000 + n * 7, n);
        }
        for (const QString &sub : kSubFolders) {
            row(topPath, sub, 1, 0, ++n);
            const QString subPath = topPath + sub + layout.separator;
            for (int f = 0; f < 24; ++f) {
                // For top "Documents" and f = 5 this gives "Doc file 005.jpg", with the extension
                // picked by f mod 4.
                const QString name = QStringLiteral("%1 file %2%3")
                                         .arg(top.left(3))
                                         .arg(f, 3, 10, QLatin1Char('0'))
                                         .arg(kExtensions.at(f % kExtensions.size()));
                ++n;
                // f = 10 and f = 21 get itype 2. Sizes f × 123457 + n cannot repeat within a disk,
                // because n never exceeds 661.
                row(subPath, name, f % 11 == 10 ? 2 : 0, qint64(f) * 123457 + n, n);
            }
        }
    }
    row(layout.top, QStringLiteral("Read me.txt"), 0, 1001, ++n);
}

} // namespace

QString diskDescriptor(const QString &id, const QString &separator, const QString &diskName)
{
    // Capacity and date are the same fixed text for every disk; only the id, separator and name
    // vary.
    return QStringList { id, separator, QStringLiteral("500000000000"),
        QStringLiteral("3600000000"), diskName, QStringLiteral("hd"),
        diskName + QStringLiteral(" (catalogued)") }
        .join(QStringLiteral("::/::"));
}

bool writeCatalog(const QString &file, const QString &shownName, const QList<CatalogRow> &disks,
    const QList<CatalogRow> &items, QString *error)
{
    // A leftover file would make the CREATE TABLE statements fail, so it is removed first.
    QFile::remove(file);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot create ") + file;
        sqlite3_close(db);
        return false;
    }
    // The && chain stops at the first failure and leaves its message in *error; without COMMIT,
    // closing the connection drops everything written.
    bool ok = exec(db, "BEGIN", error)
        && exec(db, "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)", error)
        && exec(db, QByteArray("CREATE TABLE disks (") + kColumns + ")", error)
        && exec(db, QByteArray("CREATE TABLE items (") + kColumns + ")", error)
        && insertRows(db, "disks", disks, error) && insertRows(db, "items", items, error);
    if (ok) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO meta VALUES ('name', ?)", -1, &stmt, nullptr);
        const QByteArray u = shownName.toUtf8();
        // Binding the name as a parameter lets apostrophes and other marks through without
        // escaping.
        sqlite3_bind_text(stmt, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
        ok = ok && exec(db, "COMMIT", error);
    }
    sqlite3_close(db);
    return ok;
}

QStringList writeSampleCatalogs(const QString &folder)
{
    struct Database
    {
        QString file;
        QString name;
        QList<DiskSpec> disks;
    };
    // The separators ":", "/" and "\\" all appear; only the ":" disks are marked mac.
    const QList<Database> databases = {
        { QStringLiteral("home"), QStringLiteral("Home Backups"),
            { { "1", ":", "Macintosh HD", "Macintosh HD:", true },
                { "2", "/", "backup", "/", false } } },
        { QStringLiteral("office"), QStringLiteral("Office Archive"),
            { { "1", "\\", "C:", "C:\\", false }, { "2", ":", "Projects", "Projects:", true } } },
        { QStringLiteral("media"), QStringLiteral("Fotky a hudba – Ján's"),
            { { "1", "/", "media", "/", false }, { "2", "\\", "D:", "D:\\", false } } },
    };
    QDir().mkpath(folder);
    QStringList written;
    // seed keeps counting across files, from 1 to 6, so no two disks share a base date.
    int seed = 0;
    for (const Database &database : databases) {
        QList<CatalogRow> disks, items;
        for (const DiskSpec &layout : database.disks)
            fillDisk(layout, ++seed, disks, items);
        const QString file = QDir(folder).filePath(database.file + kCatalogSuffix);
        // One failure returns an empty list, even though earlier files already exist on disk.
        if (!writeCatalog(file, database.name, disks, items))
            return {};
        written << file;
    }
    return written;
}

} // namespace testsupport
