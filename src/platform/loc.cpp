#include "platform/loc.h"

#include <QCoreApplication>

namespace platform {

QString loc(const char *key, const QString &englishDefault)
{
    // The key is the source text; translate() hands it back when no .qm file has it.
    const QString found = QCoreApplication::translate("Quillarium", key);
    if (found.isEmpty() || found == QLatin1String(key))
        return englishDefault;
    return found;
}

} // namespace platform
