/*
 * Defines the shared globals with their start values, the builder for saved-server entries and the
 * localized captions. Each caption is looked up by its key, with an English fallback.
 */
#include "settings/gfs.h"

#include "platform/loc.h"

namespace gfs {

QString PREFnazovAKTservera;
QString PREFipcka;
qint32 PREFport = 0;
QString PREFmojeMeno;
qint32 PREFpingLIMIT = 3000;
QStringList serverlist;
QList<QPointer<mainWind>> mnws;
QStringList hladaneSQLfrazy;
QPointer<quilsocket> mojTCPsocketx;
QPointer<quiltimer> mojPingTimer;

QString serverEntry(const QString &name, const QString &address, const QString &port)
{
    // The entry's fields are read back with textField on the same separator, numbered 1 to 3, when
    // the settings file is composed.
    return name + kServerFieldSeparator + address + kServerFieldSeparator + port;
}

QString buttcap_cancel()
{
    return platform::loc("gfs.buttcap_cancel", "Cancel");
}

QString status_writephrasetosearch()
{
    return platform::loc("gfs.status_writephrasetosearch", "Write phrase to search");
}

QString status_nodatabasetosearch()
{
    return platform::loc("gfs.status_nodatabasetosearch", "No database to search");
}

QString ef_searchstring()
{
    return platform::loc("gfs.ef_searchstring", "Enter search string");
}

void resetForTests()
{
    PREFnazovAKTservera.clear();
    PREFipcka.clear();
    PREFport = 0;
    PREFmojeMeno.clear();
    // Resets to 3000, the same start value as the definition above and PrefsValues.
    PREFpingLIMIT = 3000;
    serverlist.clear();
    mnws.clear();
    hladaneSQLfrazy.clear();
    mojTCPsocketx.clear();
    mojPingTimer.clear();
}

} // namespace gfs
