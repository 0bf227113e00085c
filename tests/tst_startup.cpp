// Start-up of the application object, the menu bar, dropped documents and the failure guard.
#include "app/app.h"
#include "app/guardedapplication.h"
#include "app/menu.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "platform/notifier.h"
#include "prefs/prefsw.h"
#include "settings/gfs.h"
#include "settings/prefsfile.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records, with each message, what was on screen when it came.
class StartupNotifier : public testsupport::RecordingNotifier
{
public:
    // Passes the text on to the base recorder first, then stores a snapshot of how many main
    // windows are open and whether Preferences exists at that moment, one entry per message, so a
    // test can tell whether the window or Preferences came before the message.
    void message(const QString &text) override
    {
        RecordingNotifier::message(text);
        // prefsW::exists() goes into arg() as a number, so a missing Preferences window shows as
        // "prefs=0", which is what the first-start test compares against.
        states << QStringLiteral("windows=%1 prefs=%2").arg(gfs::mnws.size()).arg(prefsW::exists());
    }
    // The opening window connects; what the connection reports is kept apart.
    void messageLater(const QString &text) override { later << text; }
    // One entry per message() call, in the same order as the base recorder's messages.
    QStringList states;
    // Texts given to messageLater are kept only here and never reach the base recorder, so they
    // are not counted in messages.
    QStringList later;
};

// Throws from its handler for QEvent::User, so a test can see what happens when an exception
// escapes event delivery.
class Thrower : public QObject
{
public:
    // Chooses the exception: std::bad_alloc when set, otherwise std::runtime_error.
    bool outOfMemory = false;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("failure in a handler");
        }
        // Any event type other than QEvent::User gets the default QObject handling.
        return QObject::event(e);
    }
};

} // namespace

// Each test runs in a fresh session with the shared notifier and its own empty temporary settings
// folder, which init sets up and cleanup removes.
class TestStartup : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartWritesFileThenWindowMessagePrefs();
    void firstStartWriteFailureIsTold();
    void defaultServer_data();
    void defaultServer();
    void unreadableFileIsReportedAndKept();
    void menuBar();
    void dropsAreAcceptedAndChangeNothing();
    void uncaughtFailureBeepsAndGoesOn();
    void outOfMemoryEnds();

private:
    // Owned here: created in init and deleted in cleanup, so each test gets a new empty folder.
    QTemporaryDir *m_dir = nullptr;
    // This notifier lasts for the whole test object, so init has to empty it before every test.
    StartupNotifier m_notifier;
};

void TestStartup::init()
{
    // clear() empties the base recorder, but states and later belong to the subclass and have to
    // be emptied separately.
    m_notifier.clear();
    m_notifier.states.clear();
    m_notifier.later.clear();
    // The session starts first. Only then is the settings folder pointed at the fresh directory,
    // so every test reads and writes its own empty folder.
    startSession(&m_notifier);
    m_dir = new QTemporaryDir;
    App()->setSettingsFolder(m_dir->path());
}

void TestStartup::cleanup()
{
    // The session is ended before its settings folder is deleted.
    endSession();
    delete m_dir;
}

// With no settings file present, Event_Open is expected to write the default settings, open one
// main window, give one setup message and then show Preferences.
void TestStartup::firstStartWritesFileThenWindowMessagePrefs()
{
    App()->Event_Open();
    QFile file(App()->settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must match byte for byte what composePrefs makes from default-constructed values.
    QCOMPARE(QString::fromUtf8(file.readAll()),
        settingsfile::composePrefs(settingsfile::PrefsValues {}));
    QCOMPARE(gfs::mnws.size(), 1);
    QCOMPARE(m_notifier.messages.size(), 1);
    QVERIFY(m_notifier.messages[0].startsWith("Need to setup connection to Server"));
    // The window was open when the message came; Preferences only after it.
    QCOMPARE(m_notifier.states, QStringList { "windows=1 prefs=0" });
    QVERIFY(prefsW::exists());
    QVERIFY(prefsW::instance()->isVisible());
    QVERIFY(m_notifier.later.isEmpty()); // nothing set up, nothing to report about it
}

// A first start whose settings file cannot be written says so in the setup message.
void TestStartup::firstStartWriteFailureIsTold()
{
    // The "missing" subfolder is never created, so writing the settings file there has to fail.
    App()->setSettingsFolder(QDir(m_dir->path()).filePath("missing"));
    App()->Event_Open();
    QVERIFY(!QFileInfo::exists(App()->settingsPath()));
    QCOMPARE(m_notifier.messages.size(), 1);
    const QString told = m_notifier.messages[0];
    // The failure message must name the path in the platform's native separator form, and the
    // setup message must still come with it.
    QVERIFY2(told.contains(QDir::toNativeSeparators(App()->settingsPath())), qPrintable(told));
    QVERIFY2(told.contains("Need to setup connection to Server"), qPrintable(told));
    // Preferences still opens after a failed write.
    QVERIFY(prefsW::exists());
}

// Each server entry has the form name****address****port. The default name picks the entry whose
// address and port end up in gfs.
void TestStartup::defaultServer_data()
{
    QTest::addColumn<QStringList>("servers");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    const QStringList two = { "alpha****10.0.0.1****7000", "beta****10.0.0.2****7001" };
    QTest::newRow("second entry") << two << "beta"
                                  << "10.0.0.2" << 7001;
    QTest::newRow("first match wins")
        << QStringList { "beta****10.0.0.3****1", "beta****10.0.0.4****2" } << "beta"
        << "10.0.0.3" << 1;
    // When no name matches, the address stays empty and the port stays 0.
    QTest::newRow("no match leaves empty and 0") << two << "gamma"
                                                 << "" << 0;
    // Only the leading number of the port is read, so "7000x" gives 7000.
    QTest::newRow("port with a letter") << QStringList { "a****h****7000x" } << "a"
                                        << "h" << 7000;
    QTest::newRow("names compare without case") << two << "ALPHA"
                                                << "10.0.0.1" << 7000;
}

void TestStartup::defaultServer()
{
    QFETCH(QStringList, servers);
    QFETCH(QString, defaultName);
    QFETCH(QString, address);
    QFETCH(int, port);
    settingsfile::PrefsValues values;
    values.serverlist = servers;
    values.defaultServerName = defaultName;
    // The file is written before Event_Open so that this start is not a first start.
    QVERIFY(settingsfile::writePrefsFile(App()->settingsPath(), values));

    App()->Event_Open();
    QCOMPARE(gfs::PREFipcka, address);
    QCOMPARE(gfs::PREFport, port);
    QCOMPARE(gfs::mnws.size(), 1);
    QVERIFY(m_notifier.messages.isEmpty()); // the list is not empty: no setup message
    // Because a server list exists, Preferences is not opened.
    QVERIFY(!prefsW::exists());
}

void TestStartup::unreadableFileIsReportedAndKept()
{
    // A folder in the file's place exists but cannot be read as the settings file.
    QVERIFY(QDir(m_dir->path()).mkdir("preferences-client.xml"));
    // A folder named like the settings file exists in its place, so reading fails but the path is
    // still taken.
    App()->Event_Open();
    // Two messages are expected; the first must name the settings path.
    QCOMPARE(m_notifier.messages.size(), 2);
    QVERIFY(m_notifier.messages[0].contains(QDir::toNativeSeparators(App()->settingsPath())));
    QVERIFY(QFileInfo(App()->settingsPath()).isDir()); // not overwritten
    // The test expects the value 3000 here even though the file could not be read.
    QCOMPARE(gfs::PREFpingLIMIT, 3000);
    QCOMPARE(gfs::mnws.size(), 1); // start-up went on
}

// The menus must appear in exactly this order, checked by object name.
void TestStartup::menuBar()
{
    Menu *menu = Menu::instance();
    QStringList titles;
    for (QMenu *m : menu->menus())
        titles << m->objectName();
    QCOMPARE(
        titles, QStringList({ "UntitledMenu3", "UntitledMenu2", "ServerMenu", "WindowsMenu" }));
    QStringList fileItems;
    for (QAction *a : menu->menu("UntitledMenu3")->actions())
        fileItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(fileItems,
        QStringList(
            { "New Quillarium Client Window", "Close Search or Browser Tab", "-", "&Quit" }));
    // find() is checked for null before its shortcut is read.
    QVERIFY(menu->find("EditClear") && menu->find("EditClear")->shortcut().isEmpty());
    QVERIFY(menu->find("WindowAboutCredits")->shortcut().isEmpty());
    // In a Qt menu text, "&&" shows as a single literal ampersand and does not mark a mnemonic.
    QCOMPARE(menu->find("WindowAboutCredits")->text(), QString("About && Credits"));
    QCOMPARE(Menu::WindowCloseZelW()->shortcut(), QKeySequence("Ctrl+W"));
    // The Ctrl+W action must be one of the file menu's own actions, not just an action that exists
    // somewhere.
    QVERIFY(menu->menu("UntitledMenu3")->actions().contains(Menu::WindowCloseZelW()));

    App()->Event_Open();
    QCOMPARE(Menu::ServerMenu()->text(), QString("Server"));
    // The item is disabled by hand so the test can check that enableMenuItems turns it back on.
    Menu::FileNewDBWindow()->setEnabled(false);
    emit menu->enableMenuItems();
    QVERIFY(Menu::FileNewDBWindow()->isEnabled());
    // Triggering the item opens a second main window, so the count goes from 1 to 2.
    Menu::FileNewDBWindow()->trigger();
    QCOMPARE(gfs::mnws.size(), 2);
}

void TestStartup::dropsAreAcceptedAndChangeNothing()
{
    App()->Event_Open();
    mainWind *window = gfs::mnws.value(0);
    QVERIFY(window);
    // The folder is empty, so this start is a first start. Its setup messages are cleared here so
    // that only events from the drop are counted.
    m_notifier.clear();
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(m_dir->path()) });
    // sendEvent delivers at once, so isAccepted can be read right after the call.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
    // The drop is accepted but must not open a window or notify anything.
    QCOMPARE(gfs::mnws.size(), 1);
    QCOMPARE(m_notifier.events.size(), 0);
}

void TestStartup::uncaughtFailureBeepsAndGoesOn()
{
    Thrower thrower;
    // postEvent followed by sendPostedEvents delivers the event through QCoreApplication::notify
    // before this test goes on. The runtime_error has to be caught on the way, because the test
    // expects one beep and no message.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&thrower);
    QCOMPARE(m_notifier.beeps, 1);
    QVERIFY(m_notifier.messages.isEmpty());
}

void TestStartup::outOfMemoryEnds()
{
    // Called directly with bad_alloc, the handler returns false and gives a message without a
    // beep, unlike the beep-only path above.
    QCOMPARE(App()->Event_UnhandledException(std::bad_alloc()), false);
    QCOMPARE(m_notifier.messages, QStringList { "Quillarium requires more memory." });
    QCOMPARE(m_notifier.beeps, 0);
}

int main(int argc, char **argv)
{
    // The application object is built before the test object and lasts for the whole run, so every
    // test uses it and the events it delivers pass through it.
    GuardedApplication application(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
