#include "platform/loc.h"

#include <QCoreApplication>

namespace platform {

QString loc(const char *key, const char *englishDefault)
{
    // translate() hands the source text back when no installed translation has it.
    return QCoreApplication::translate(key, englishDefault);
}

QString loc(const char *key, const QString &englishDefault)
{
    return loc(key, englishDefault.toUtf8().constData());
}

} // namespace platform
