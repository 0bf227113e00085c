#include "link/frames.h"

#include "link/connection.h"

namespace gfs {

QString composeFrame(const QStringList &fields)
{
    return fields.join(kFrameSeparator);
}

static QString cycleFrame(const QString &verb, const QString &localAddress, const QString &user)
{
    // Fields 6 to 8 (databases, query, tab id) are empty in the cycle's own frames.
    return composeFrame({ kFrameMark, verb, localAddress, user, urobticket(QString()), QString(),
        QString(), QString() });
}

QString pingFrame(const QString &localAddress, const QString &user)
{
    return cycleFrame(QStringLiteral("quil-ping"), localAddress, user);
}

QString getlistFrame(const QString &localAddress, const QString &user)
{
    return cycleFrame(QStringLiteral("quil-getlist"), localAddress, user);
}

QString frameTabId(const QString &frame)
{
    const QStringList fields = frame.split(kFrameSeparator);
    return fields.size() > 7 ? fields.at(7) : QString();
}

} // namespace gfs
