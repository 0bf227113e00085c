#pragma once
// The sample catalogs written once per test program into a temporary folder.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The folder with the sample catalogs; written on first use, removed at exit.
QString sampleCatalogFolder();

// The names ("name" attributes) of the records of a result, in order.
QStringList recordNames(const QByteArray &records);
// The value of one attribute of every record, in order.
QStringList recordValues(const QByteArray &records, const QString &attribute);

} // namespace testsupport
