// The menu bar's shortcuts with each of the program's windows in front: New Quillarium Client
// Window and Quit act from any window, Connect to Server and Close Search or Browser Tab only
// from a main window, and a modal message box blocks them all.
#include "app/app.h"
#include "link/quilsocket.h"
#include "mainwindow/mainwind.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "prefs/aboutcredits.h"
#include "prefs/prefsw.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Front { Main, Preferences, About, SqlMaker, ModalBox };

} // namespace

Q_DECLARE_METATYPE(Front)

class TestAppShortcuts : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyWithAWindowInFront_data();
    void keyWithAWindowInFront();

private:
    mainWind *openWindowWithPressedTab();
    QWidget *bringToFront(Front front, mainWind *lastMain);
    int m_quits = 0;
};

// The program's start binds the menu commands that open windows; start it once, then close
// what it opened.
void TestAppShortcuts::initTestCase()
{
    startSession();
    QTemporaryDir settings;
    App()->setSettingsFolder(settings.path());
    App()->Event_Open();
    QCOMPARE(gfs::mnws.size(), 1);
    endSession();
}

void TestAppShortcuts::init()
{
    startSession();
    QVERIFY(serveSilently());
    m_quits = 0;
    App()->endEventLoop = [this] { ++m_quits; };
    m_windowWait = WindowWait::Active;
    // Several main windows share the menu bar's actions: a key must never be claimed twice.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
}

void TestAppShortcuts::cleanup()
{
    if (AboutCredits::exists())
        delete AboutCredits::instance();
    endSession();
}

// A main window with one tab, pressed, so that Close Search or Browser Tab has a tab to close.
mainWind *TestAppShortcuts::openWindowWithPressedTab()
{
    mainWind *w = openWindow();
    w->searchField()->setText(QStringLiteral("alpha"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("alpha"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    QTabBar *bar = w->CustomTabPanelTabs1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    return w;
}

QWidget *TestAppShortcuts::bringToFront(Front front, mainWind *lastMain)
{
    QWidget *window = lastMain;
    switch (front) {
    case Front::Main:
        break;
    case Front::Preferences:
        App()->_EditPreferences_Action();
        window = prefsW::instance();
        break;
    case Front::About:
        App()->_WindowAboutCredits_Action();
        window = AboutCredits::instance();
        break;
    case Front::SqlMaker:
        window = smartwin::instance();
        break;
    case Front::ModalBox: {
        // The box a socket or timer handler raises: application-modal, shown without waiting.
        platform::Notifier real;
        real.messageLater(QStringLiteral("The server did not answer."));
        window = QApplication::activeModalWidget();
        break;
    }
    }
    if (!window)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

static int tabCount()
{
    int tabs = 0;
    for (mainWind *w : std::as_const(gfs::mnws))
        tabs += w->CustomTabPanelTabs1()->tabCount();
    return tabs;
}

void TestAppShortcuts::keyWithAWindowInFront_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<Front>("front");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newWindows");
    QTest::addColumn<int>("quits");
    QTest::addColumn<bool>("reconnects");
    QTest::addColumn<int>("tabsClosed");

    const int N = Qt::Key_N, Q = Qt::Key_Q, R = Qt::Key_R, W = Qt::Key_W;
    auto row = [](const char *name, int mains, Front front, int key, int newWindows, int quits,
                   bool reconnects, int tabsClosed) {
        QTest::newRow(name) << mains << front << key << newWindows << quits << reconnects
                            << tabsClosed;
    };
    row("main window, Ctrl+N", 1, Front::Main, N, 1, 0, false, 0);
    row("main window, Ctrl+Q", 1, Front::Main, Q, 0, 1, false, 0);
    row("main window, Ctrl+R", 1, Front::Main, R, 0, 0, true, 0);
    row("main window, Ctrl+W", 1, Front::Main, W, 0, 0, false, 1);
    row("Preferences, Ctrl+N", 1, Front::Preferences, N, 1, 0, false, 0);
    row("Preferences, Ctrl+Q", 1, Front::Preferences, Q, 0, 1, false, 0);
    row("Preferences, Ctrl+R", 1, Front::Preferences, R, 0, 0, false, 0);
    row("Preferences, Ctrl+W", 1, Front::Preferences, W, 0, 0, false, 0);
    row("About, Ctrl+N", 1, Front::About, N, 1, 0, false, 0);
    row("About, Ctrl+Q", 1, Front::About, Q, 0, 1, false, 0);
    row("About, Ctrl+R", 1, Front::About, R, 0, 0, false, 0);
    row("About, Ctrl+W", 1, Front::About, W, 0, 0, false, 0);
    row("SQL maker, Ctrl+N", 1, Front::SqlMaker, N, 1, 0, false, 0);
    row("SQL maker, Ctrl+Q", 1, Front::SqlMaker, Q, 0, 1, false, 0);
    row("SQL maker, Ctrl+R", 1, Front::SqlMaker, R, 0, 0, false, 0);
    row("SQL maker, Ctrl+W", 1, Front::SqlMaker, W, 0, 0, false, 0);
    // Two main windows: one action per key, and only the front window's tab closes.
    row("second main window, Ctrl+N", 2, Front::Main, N, 1, 0, false, 0);
    row("second main window, Ctrl+Q", 2, Front::Main, Q, 0, 1, false, 0);
    row("second main window, Ctrl+R", 2, Front::Main, R, 0, 0, true, 0);
    row("second main window, Ctrl+W", 2, Front::Main, W, 0, 0, false, 1);
    row("two main windows, Preferences, Ctrl+N", 2, Front::Preferences, N, 1, 0, false, 0);
    row("two main windows, Preferences, Ctrl+Q", 2, Front::Preferences, Q, 0, 1, false, 0);
    // Until it is dismissed, a modal box lets no shortcut through.
    row("modal box, Ctrl+N", 1, Front::ModalBox, N, 0, 0, false, 0);
    row("modal box, Ctrl+Q", 1, Front::ModalBox, Q, 0, 0, false, 0);
    row("modal box, Ctrl+R", 1, Front::ModalBox, R, 0, 0, false, 0);
    row("modal box, Ctrl+W", 1, Front::ModalBox, W, 0, 0, false, 0);
}

void TestAppShortcuts::keyWithAWindowInFront()
{
    QFETCH(int, mains);
    QFETCH(Front, front);
    QFETCH(int, key);
    QFETCH(int, newWindows);
    QFETCH(int, quits);
    QFETCH(bool, reconnects);
    QFETCH(int, tabsClosed);

    mainWind *last = nullptr;
    for (int i = 0; i < mains; ++i)
        last = openWindowWithPressedTab();
    QVERIFY(gfs::mojTCPsocketx);
    QWidget *window = bringToFront(front, last);
    QVERIFY(window);
    const qsizetype windowsBefore = gfs::mnws.size();
    const int tabsBefore = tabCount();
    const QPointer<quilsocket> socketBefore = gfs::mojTCPsocketx;

    // The key goes where the user's key goes: the focused control of the front window.
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(gfs::mnws.size() - windowsBefore, newWindows);
    QCOMPARE(m_quits, quits);
    QCOMPARE(gfs::mojTCPsocketx.data() != socketBefore.data(), reconnects);
    QCOMPARE(tabsBefore - tabCount(), tabsClosed);
    QVERIFY(m_notes.events.isEmpty());
}

QTEST_MAIN(TestAppShortcuts)
#include "tst_appshortcuts.moc"
