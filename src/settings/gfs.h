#pragma once
// The state that every window and the server link share. Only the GUI thread touches it.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class quilsocket;
class quiltimer;
class mainWind;

namespace gfs {

// Preference values.
extern QString PREFnazovAKTservera; // name of the default server
extern QString PREFipcka; // its address
extern qint32 PREFport; // its port
extern QString PREFmojeMeno; // the user name, a field of every request
extern qint32 PREFpingLIMIT; // watchdog period in milliseconds

// Saved servers: NAME****ADDRESS****PORT each, in the order shown and saved.
extern QStringList serverlist;

// Open main windows in the order they opened.
extern QList<QPointer<mainWind>> mnws;

// Request frames waiting to be sent, first in, first out.
extern QStringList hladaneSQLfrazy;

// The one connection and its watchdog, or null.
extern QPointer<quilsocket> mojTCPsocketx;
extern QPointer<quiltimer> mojPingTimer;

inline const QString kServerFieldSeparator = QStringLiteral("****");

// Builds a server entry from its three fields.
QString serverEntry(const QString &name, const QString &address, const QString &port);

QString buttcap_cancel();
QString status_writephrasetosearch();
QString status_nodatabasetosearch();
QString ef_searchstring();

// Puts every value back to its start value (for tests). Does not delete
// the connection objects; it forgets them.
void resetForTests();

} // namespace gfs
