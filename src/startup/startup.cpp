// The top of the program: the application object's start-up and the menu commands that open
// windows. They live here, apart from the application object's services in app/, because
// they know the windows; nothing includes this layer, so everything below it stays free of
// the windows it opens.
#include "app/app.h"
#include "app/apptexts.h"
#include "app/menu.h"
#include "mainwindow/mainwind.h"
#include "platform/failures.h"
#include "platform/notifier.h"
#include "prefs/aboutcredits.h"
#include "prefs/prefsw.h"
#include "settings/gfs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

void app::bindMenus()
{
    if (m_windowCommandsBound)
        return;
    m_windowCommandsBound = true;
    Menu *menu = Menu::instance();
    connect(menu->find(QStringLiteral("FileNewDBWindow")), &QAction::triggered, this,
        [this] { _FileNewDBWindow_Action(); });
    connect(menu->find(QStringLiteral("WindowAboutCredits")), &QAction::triggered, this,
        [this] { _WindowAboutCredits_Action(); });
}

void app::Event_Open()
{
    bindMenus();
    QString firstWriteFailure;
    if (QFileInfo::exists(settingsPath())) {
        try {
            checkPrefs(false);
        } catch (const platform::NilObjectFailure &failure) {
            // The file stays as it is; start-up goes on with the start values.
            platform::message(QString::fromStdString(failure.what())
                + QStringLiteral("\nQuillarium starts with default settings and "
                                 "leaves that file unchanged."));
        }
    } else {
        QString error;
        if (!checkPrefs(true, &error))
            firstWriteFailure = apptexts::msg_firstwritefailed().arg(
                                    QDir::toNativeSeparators(settingsPath()), error)
                + QStringLiteral("\n\n");
    }
    findDefaultServer();
    setMenuTexts();
    _FileNewDBWindow_Action();
    if (gfs::serverlist.isEmpty()) {
        // One message: a failed first write, the setup prompt, and the road to a server.
        platform::message(firstWriteFailure + apptexts::msg_needtosetup() + QStringLiteral("\n\n")
            + apptexts::msg_firststeps().arg(prefsW::tit_preferences(), Menu::ServerMenu()->text(),
                Menu::ServerConnect()->text()));
        prefsW::instance()->show();
        prefsW::instance()->raise();
        prefsW::instance()->activateWindow();
    }
}

bool app::_FileNewDBWindow_Action()
{
    auto *window = new mainWind;
    window->show();
    return false;
}

bool app::_WindowAboutCredits_Action()
{
    AboutCredits::instance()->show();
    AboutCredits::instance()->raise();
    AboutCredits::instance()->activateWindow();
    return false;
}

bool app::_EditPreferences_Action()
{
    prefsW::instance()->show();
    prefsW::instance()->raise();
    prefsW::instance()->activateWindow();
    return true;
}
