#include "support/windowfixture.h"

#include "app/app.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "results/naplnac.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/catalogfixture.h"

namespace testsupport {

void closeWindowsAndConnection()
{
    for (const QPointer<mainWind> &w : QList<QPointer<mainWind>>(gfs::mnws))
        delete w.data();
    if (smartwin::exists())
        delete smartwin::instance();
    delete gfs::mojTCPsocketx.data();
    delete gfs::mojPingTimer.data();
    gfs::resetForTests();
}

void pointAtServer(quint16 port)
{
    gfs::PREFipcka = QStringLiteral("127.0.0.1");
    gfs::PREFport = port;
    gfs::PREFmojeMeno = QStringLiteral("USER");
}

ServerSession::ServerSession()
{
    platform::setNotifier(&notes);
    gfs::resetForTests();
    App()->resetForTests();
    m_ready = server.addCatalogFolder(sampleCatalogFolder()) == 3 && server.listen(0);
    pointAtServer(server.port());
}

ServerSession::~ServerSession()
{
    closeWindowsAndConnection();
    App()->resetForTests();
    platform::setNotifier(nullptr);
}

QStringList filledNames(tablistbox *list)
{
    QStringList names;
    // The filler enables the list when the result arrives and goes when every row is in.
    if (!list || !list->isEnabled())
        return names;
    if (const naplnac *filler = naplnac::running(list); filler && !filler->isDone())
        return names;
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

} // namespace testsupport
