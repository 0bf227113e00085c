#pragma once
// Catalog files for the test server: SQLite databases with a `disks` and an `items`
// table of the ten catalog columns and a `meta` table holding the shown name.
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

struct CatalogRow
{
    QString ppath;
    QString name;
    int itype = 0;
    QString disk; // descriptor: parts joined by "::/::"
    qint64 size = 0;
    qint64 dcr = 0; // date-seconds since 1904
    qint64 dmd = 0;
    QString vis;
    QString mt;
    QString mc;
};

// A disk descriptor: id, separator, capacity, catalogued date, item text, kind, disk text.
QString diskDescriptor(const QString &id, const QString &separator, const QString &diskName);

// Writes one catalog file (replacing it). False with a reason in *error on failure.
bool writeCatalog(const QString &file, const QString &shownName, const QList<CatalogRow> &disks,
    const QList<CatalogRow> &items, QString *error = nullptr);

// Writes the sample catalogs into folder: three databases with Mac, Windows and Linux
// disks, some thousands of items, and names with apostrophes, double quotes, percent
// signs and letters outside ASCII. Returns the files written (empty on failure).
QStringList writeSampleCatalogs(const QString &folder);

// The file name suffix of catalog files.
inline const QString kCatalogSuffix = QStringLiteral(".qcat");

} // namespace testsupport
