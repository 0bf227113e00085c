#include "app/app.h"
#include "app/guardedapplication.h"

#include <QTimer>

int main(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    GuardedApplication::setApplicationName(QStringLiteral("Quillarium"));
    GuardedApplication::setQuitOnLastWindowClosed(false);
    App()->quitOnLastMainWindow = true;
    QTimer::singleShot(0, App(), [] { App()->Event_Open(); });
    return application.exec();
}
