/*
 * Keeps one application object, made on the first call to App() or app::instance() and never
 * deleted here, together with the state the windows share through it. checkPrefs moves the
 * settings between the settings file and the gfs globals, and findDefaultServer turns the chosen
 * server name into gfs::PREFipcka and gfs::PREFport. Quit runs whatever endEventLoop holds, so
 * tests can swap it without ending the process. Exceptions that reach the event loop come to
 * Event_UnhandledException, and closing the last main window quits only while quitOnLastMainWindow
 * is set.
 */
#include "app/app.h"

#include "app/apptexts.h"
#include "app/menu.h"
#include "platform/failures.h"
#include "platform/notifier.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "settings/gfs.h"
#include "settings/prefsfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <new>

app *App()
{
    return app::instance();
}

// The pointer is static, so every caller gets the same object for the whole run.
app *app::instance()
{
    static app *object = new app;
    return object;
}

static void exitEventLoop()
{
    QCoreApplication::exit(0);
}

// Menu::instance() must already give a menu with a FileQuit action, because the constructor
// connects to it straight away.
app::app()
    : endEventLoop(exitEventLoop)
{
    // The application's own menu commands; the ones that open windows are bound at start-up.
    Menu *menu = Menu::instance();
    connect(menu->find(QStringLiteral("FileQuit")), &QAction::triggered, this,
        [this] { _FileQuit_Action(); });
    connect(menu, &Menu::enableMenuItems, this, &app::Event_EnableMenuItems);
}

// An empty m_settingsFolder means the executable's folder.
QString app::settingsFolder() const
{
    return m_settingsFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_settingsFolder;
}

QString app::settingsPath() const
{
    return QDir(settingsFolder()).filePath(settingsfile::kPrefsFileName);
}

// The current global settings as a PrefsValues. checkPrefs writes them out, and a read starts from
// them.
static settingsfile::PrefsValues currentValues()
{
    return { gfs::serverlist, gfs::PREFmojeMeno, gfs::PREFnazovAKTservera, gfs::PREFpingLIMIT };
}

// For example, a first start with write false and no file writes the current values, then reads
// that new file back. A write that fails still leads to a read, and that read throws if the file
// is missing.
bool app::checkPrefs(bool write, QString *error)
{
    const QString path = settingsPath();
    bool written = true;
    if (write || !QFileInfo::exists(path))
        written = settingsfile::writePrefsFile(path, currentValues(), error);
    if (!write) {
        settingsfile::PrefsValues values = currentValues();
        QString reason;
        // The globals change only after a read succeeds, so a file that can't be read leaves them
        // as they were.
        if (!settingsfile::readPrefsFile(path, values, &reason))
            throw platform::NilObjectFailure(
                QStringLiteral("The settings file \"%1\" could not be read: %2")
                    .arg(QDir::toNativeSeparators(path), reason));
        gfs::serverlist = values.serverlist;
        gfs::PREFmojeMeno = values.userName;
        gfs::PREFnazovAKTservera = values.defaultServerName;
        gfs::PREFpingLIMIT = values.pingLimit;
    }
    return written;
}

// Each entry holds fields split by kServerFieldSeparator: 1 is the name, 2 the address, 3 the
// port. The first entry whose name matches wins. If no entry matches, address and port are left
// unchanged.
void app::findDefaultServer()
{
    for (const QString &entry : gfs::serverlist) {
        const QString sep = gfs::kServerFieldSeparator;
        if (platform::textEquals(platform::textField(entry, sep, 1), gfs::PREFnazovAKTservera)) {
            gfs::PREFipcka = platform::textField(entry, sep, 2);
            gfs::PREFport = platform::leadingInt32(platform::textField(entry, sep, 3));
            return;
        }
    }
}

void app::setMenuTexts()
{
    Menu::UntitledMenu3()->setText(apptexts::menu0_file());
    Menu::UntitledMenu2()->setText(apptexts::menu0_edit());
    // The Server menu title is fixed and does not go through the localized texts.
    Menu::ServerMenu()->setText(QStringLiteral("Server"));
    Menu::WindowsMenu()->setText(apptexts::menu0_window());
    Menu::FileNewDBWindow()->setText(apptexts::menu_newquilwin());
    Menu::WindowCloseZelW()->setText(apptexts::menu_closetab());
    Menu::ServerConnect()->setText(apptexts::menu_connectserver());
}

void app::Event_EnableMenuItems()
{
    Menu::FileNewDBWindow()->setEnabled(true);
}

// Running out of memory shows a message and returns false, so the caller ends the program; any
// other failure only beeps and the program goes on.
bool app::Event_UnhandledException(const std::exception &failure)
{
    if (dynamic_cast<const std::bad_alloc *>(&failure)) {
        platform::message(QStringLiteral("Quillarium requires more memory."));
        return false;
    }
    platform::beep();
    return true;
}

bool app::_FileQuit_Action()
{
    // Tests can replace this call, so Quit can be tested without leaving the event loop.
    endEventLoop();
    return false;
}

void app::mainWindowClosed()
{
    // gfs::mnws must already be without the closing window, or the last close never quits.
    if (quitOnLastMainWindow && gfs::mnws.isEmpty())
        QCoreApplication::quit();
}

// quitOnLastMainWindow and m_windowCommandsBound keep their values.
void app::resetForTests()
{
    remdatabases.clear();
    remdatabasespaths.clear();
    vyberVsetkoEF.clear();
    m_settingsFolder.clear();
    endEventLoop = exitEventLoop;
}
