/*
 * Text helpers for search and results: escaping characters for a name search, formatting byte
 * counts, and taking a path's parent by splitting it on its separator.
 */
#include "settings/textfunctions.h"

#include "platform/text.h"

#include <cmath>

namespace gfs {

QString killBadChars(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("::/AP/::"));
    out.replace(QLatin1Char('"'), QLatin1String("::/UV/::"));
    out.replace(QLatin1Char('%'), QLatin1String("::/PE/::"));
    return out;
}

QString sizeFormatModifier(double size)
{
    if (size > 1000000000.0)
        return QString::number(size / 1073741824.0, 'f', 2) + QLatin1String(" GB");
    if (size > 1000000.0)
        return QString::number(size / 1048576.0, 'f', 2) + QLatin1String(" MB");
    if (size > 1000.0)
        return QString::number(size / 1024.0, 'f', 2) + QLatin1String(" KB");
    // NaN fails every comparison above and lands here, so it is shown as "0 bytes". Adding 0.0
    // turns a rounded -0 into 0.
    if (std::isnan(size))
        size = 0;
    return QString::number(std::round(size) + 0.0, 'f', 0) + QLatin1String(" bytes");
}

QString getParrentPath(const QString &path, const QString &separator)
{
    if (separator.isEmpty())
        return QString();
    QStringList parts = platform::textSplit(path, separator);
    if (parts.isEmpty())
        return path;
    // Two parts go because a path ending in the separator splits with an empty last part: "a:b:c:"
    // gives a, b, c, "" and drops "" and c, leaving "a:b:".
    parts.removeLast();
    if (!parts.isEmpty())
        parts.removeLast();
    if (parts.isEmpty())
        return QString();
    return parts.join(separator) + separator;
}

} // namespace gfs
