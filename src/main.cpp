#include "app/app.h"
#include "app/guardedapplication.h"
#include "platform/translations.h"

#include <QTimer>

int main(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    GuardedApplication::setApplicationName(QStringLiteral("Quillarium"));
    GuardedApplication::setQuitOnLastWindowClosed(false);
    // Before the application object builds the menu bar from the named texts.
    platform::installTranslations(QLocale::system(), platform::translationsFolder());
    App()->quitOnLastMainWindow = true;
    QTimer::singleShot(0, App(), [] { App()->Event_Open(); });
    return application.exec();
}
