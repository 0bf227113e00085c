/*
 * Gives tests one folder of sample catalogs, written once per test program, and helpers that pull
 * one attribute's values out of the record elements in result text.
 */
#include "support/catalogfixture.h"

#include "support/samplecatalog.h"

#include <QRegularExpression>

namespace testsupport {

QString sampleCatalogFolder()
{
    static QTemporaryDir dir;
    // Function-local statics run only once, so a failed write is never retried and every later
    // call returns an empty path.
    static bool written = !writeSampleCatalogs(dir.path()).isEmpty();
    return written ? dir.path() : QString();
}

QStringList recordValues(const QByteArray &records, const QString &attribute)
{
    QStringList out;
    const QRegularExpression re(
        QStringLiteral("<record [^>]*?\\b") + attribute + QStringLiteral("=\"([^\"]*)\""));
    auto it = re.globalMatch(QString::fromUtf8(records));
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

QStringList recordNames(const QByteArray &records)
{
    return recordValues(records, QStringLiteral("name"));
}

} // namespace testsupport
