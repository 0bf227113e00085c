#pragma once
// Shared set-up and clean-up of the tests that talk to a server.
#include <QStringList>
#include <QtGlobal>

class tablistbox;

namespace testsupport {

// Deletes every open main window, the SQL maker window and the connection objects, then
// puts the shared state back to its start values.
void closeWindowsAndConnection();

// Makes 127.0.0.1:port the default server and "USER" the user name.
void pointAtServer(quint16 port);

// Names in column 0 of a tab's list once its result has been filled in; empty before.
QStringList filledNames(tablistbox *list);

} // namespace testsupport
