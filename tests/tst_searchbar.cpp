// The search bar, the databases list, the Spotlight option and the splitter of a real main
// window, driven with keys and clicks. A silent local TCP server stands in for the catalog
// server, so requests stay queued where the test reads them.
#include "app/app.h"
#include "link/linkevents.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/canvas.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/windowfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTcpServer>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kSep = QStringLiteral("]':'[");

// Field n (from 0) of a request frame.
QString frameField(const QString &frame, int n)
{
    return frame.split(kSep).value(n);
}

void sendKey(QWidget *to, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), autoRepeat);
    QApplication::sendEvent(to, &press);
}
} // namespace

class TestSearchBar : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void returnOpensOneTabPerPress();
    void noDatabaseOpensNothing();
    void firstFocusClearsOnlyThePrompt();
    void frameSeparatorIsRefused();
    void modeAndCaseButtons();
    void hoverTexts();
    void databasesListKeepsTicksAndSelection();
    void spotlightOption();
    void splitterDrag();
    void droppedFileChangesNothingInTheField();
    void pastedConditionIsNotCut();

private:
    void listDatabases(const QStringList &names, const QStringList &ids);
    void focusField(mainWind *w);
};

void TestSearchBar::initTestCase()
{
    m_windowWait = WindowWait::Active;
}

void TestSearchBar::init()
{
    startSession();
    QVERIFY(serveSilently());
}

void TestSearchBar::cleanup()
{
    endSession();
}

// What a database-list answer of the server does.
void TestSearchBar::listDatabases(const QStringList &names, const QStringList &ids)
{
    emit quillink::events()->databasesChanged(names, ids);
}

void TestSearchBar::focusField(mainWind *w)
{
    w->searchField()->setFocus();
    QVERIFY(w->searchField()->hasFocus());
}

void TestSearchBar::returnOpensOneTabPerPress()
{
    mainWind *w = openWindow();
    listDatabases({ "office", "Home" }, { "/o", "/h" });
    focusField(w);
    QCOMPARE(App()->vyberVsetkoEF.data(), w->searchField());
    QCOMPARE(w->searchField()->text(), QString()); // the prompt went with the first focus
    gfs::hladaneSQLfrazy.clear();

    QTest::keyClicks(w->searchField(), "Report");
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    // The caption keeps the capitals; the field shows the lowered text the phrase used.
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->caption, QStringLiteral("Report"));
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->icon, pictures::iconsearchpic());
    QCOMPARE(w->searchField()->text(), QStringLiteral("report"));
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
    const QString frame = gfs::hladaneSQLfrazy.at(0);
    QCOMPARE(frameField(frame, 1), QStringLiteral("quil-search"));
    QCOMPARE(frameField(frame, 5), QStringLiteral("/h::/o")); // display order: Home, office
    QCOMPARE(frameField(frame, 6), QStringLiteral("lower(name) LIKE '%report%'"));
    QCOMPARE(frameField(frame, 7), w->tmpField(1)->w_un_id);
    QVERIFY(w->tmpField(1)->w_un_id.contains(frameField(frame, 6)));

    // Held Return: the repeats open nothing, nor does another key typed meanwhile.
    sendKey(w->searchField(), Qt::Key_Return, true);
    sendKey(w->searchField(), Qt::Key_Return, true);
    QTest::keyClick(w->searchField(), Qt::Key_A);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(w->searchField()->text(), QStringLiteral("reporta"));
    // Keypad Enter is a press of its own.
    sendKey(w->searchField(), Qt::Key_Enter, false, Qt::KeypadModifier);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    QVERIFY(m_notes.events.isEmpty());

    w->searchField()->clearFocus();
    QVERIFY(App()->vyberVsetkoEF.isNull());
}

void TestSearchBar::noDatabaseOpensNothing()
{
    mainWind *w = openWindow();
    // Before any database list: the field takes keys, Return opens nothing.
    focusField(w);
    QTest::keyClicks(w->searchField(), "x");
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);

    // A server with no database.
    listDatabases({}, {});
    QCOMPARE(w->searchField()->text(), QStringLiteral("Enter search string"));
    QVERIFY(!w->searchField()->isEnabled());
    QVERIFY(!w->sOptionc()->isVisible());
    QVERIFY(!w->caser()->isVisible());
    QCOMPARE(w->info()->text(), QStringLiteral("No database to search"));
    QCOMPARE(w->infotext, QStringLiteral("No database to search"));
    QVERIFY(!w->SearchFieldFirstClicked);
    QCOMPARE(w->datasList()->topLevelItemCount(), 0);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);

    // Databases again: field and buttons come back, the prompt stays until the first focus.
    listDatabases({ "Home" }, { "/h" });
    QVERIFY(w->searchField()->isEnabled());
    QVERIFY(w->sOptionc()->isVisible() && w->caser()->isVisible());
    QCOMPARE(w->info()->text(), QStringLiteral("Write phrase to search"));
    QCOMPARE(w->searchField()->text(), QStringLiteral("Enter search string"));
    focusField(w);
    QCOMPARE(w->searchField()->text(), QString());
}

// A condition placed into the field before its first focus is not the prompt: it stays.
void TestSearchBar::firstFocusClearsOnlyThePrompt()
{
    mainWind *w = openWindow();
    listDatabases({ "Home" }, { "/h" });
    QCOMPARE(w->searchField()->text(), QStringLiteral("Write phrase to search"));
    w->searchField()->setText(QStringLiteral("size>1024"));
    focusField(w);
    QVERIFY(w->SearchFieldFirstClicked);
    QCOMPARE(w->searchField()->text(), QStringLiteral("size>1024"));
}

void TestSearchBar::frameSeparatorIsRefused()
{
    mainWind *w = openWindow();
    listDatabases({ "Home" }, { "/h" });
    focusField(w);
    gfs::hladaneSQLfrazy.clear();
    const QString bad = QStringLiteral("name=']':'['");

    // Spotlight ticked: the text would be sent raw.
    w->spotlight_checkbox()->setChecked(true);
    w->searchField()->setText(bad);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);
    QCOMPARE(m_notes.messages.size(), 1);
    QVERIFY(m_notes.messages.at(0).contains(QStringLiteral("\"]':'[\"")));

    // A name search escapes it: the search goes out with nine fields.
    w->spotlight_checkbox()->setChecked(false);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(gfs::hladaneSQLfrazy.at(0).split(kSep).size(), 9);

    // The SQL mode sends the text itself, in the query and in the tab id of a browse tab too.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w->sOptionc(), Qt::LeftButton);
    QVERIFY(w->sOptionc()->shows(pictures::searchsql()));
    w->searchField()->setText(bad);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    w->datasList()->topLevelItem(0)->setSelected(true);
    emit w->datasList()->itemDoubleClicked(w->datasList()->topLevelItem(0), 0);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(m_notes.messages.size(), 3);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
}

void TestSearchBar::modeAndCaseButtons()
{
    mainWind *w = openWindow();
    listDatabases({ "Home" }, { "/h" });
    QCOMPARE(w->sOptionc()->toolTip(), QString()); // empty until the first click
    const auto click = [](QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); };

    // Basic to files only hides the Spotlight option.
    click(w->sOptionc());
    QVERIFY(w->sOptionc()->shows(pictures::searchfiles()));
    QCOMPARE(w->searchOptionText, QStringLiteral("Files only"));
    QCOMPARE(w->info()->text(), QStringLiteral("Files only"));
    QCOMPARE(w->sOptionc()->toolTip(), QStringLiteral("Files only"));
    QVERIFY(w->spotlight_canvas()->isHidden());
    // Case-sensitive, then folders only and the phrase that goes with them.
    click(w->caser());
    QVERIFY(w->caser()->shows(pictures::casesens()));
    QCOMPARE(w->info()->text(), QStringLiteral("Case sensitive"));
    click(w->sOptionc());
    QCOMPARE(w->searchOptionText, QStringLiteral("Folders only"));
    w->searchField()->setText(QStringLiteral("Ab"));
    QCOMPARE(w->getPhrase(), QStringLiteral("name LIKE '%Ab%' AND itype=1"));
    QCOMPARE(w->searchField()->text(), QStringLiteral("Ab"));

    // The SQL mode: the case button opens the SQL maker and aims it at this window.
    click(w->sOptionc());
    QCOMPARE(w->searchOptionText, QStringLiteral("Advanced search"));
    QVERIFY(w->caser()->shows(pictures::sqlhelpcopy()));
    QVERIFY(!w->caserem_ibamale);
    QCOMPARE(w->getPhrase(), QStringLiteral("Ab"));
    QVERIFY(!smartwin::exists());
    click(w->caser());
    QVERIFY(smartwin::exists());
    QCOMPARE(smartwin::instance()->almamater.data(), w);
    QVERIFY(w->caser()->shows(pictures::sqlhelp()));
    QCOMPARE(w->info()->text(), QStringLiteral("Open SQL help window for more complex search ..."));
    click(w->caser()); // again: still the SQL mode, the kept case untouched
    QVERIFY(!w->caserem_ibamale);

    // Back to basic: the kept case, the Spotlight option again.
    click(w->sOptionc());
    QVERIFY(w->sOptionc()->shows(pictures::searchbasic()));
    QVERIFY(w->caser()->shows(pictures::casesenscopy()));
    QVERIFY(!w->spotlight_canvas()->isHidden());
    QCOMPARE(w->searchOptionText, QStringLiteral("Basic search"));

    // From case-insensitive through the SQL mode and back.
    click(w->caser());
    QVERIFY(w->caser()->shows(pictures::casenosens()));
    for (int i = 0; i < 4; ++i)
        click(w->sOptionc());
    QVERIFY(w->caserem_ibamale);
    QVERIFY(w->caser()->shows(pictures::casenosenscopy()));
}

void TestSearchBar::hoverTexts()
{
    mainWind *w = openWindow();
    listDatabases({ "Home" }, { "/h" });
    // Inactive: entering changes nothing; leaving still restores.
    w->Event_Deactivate();
    emit w->caser()->mouseEntered();
    QVERIFY(w->caser()->shows(pictures::casenosens()));
    QCOMPARE(w->caser()->toolTip(), QString());
    QCOMPARE(w->info()->text(), w->infotext);
    emit w->caser()->mouseExited();
    QVERIFY(w->caser()->shows(pictures::casenosenscopy()));
    QCOMPARE(w->caser()->toolTip(), QStringLiteral("Case insensitive"));

    w->Event_Activate();
    emit w->caser()->mouseEntered();
    QVERIFY(w->caser()->shows(pictures::casenosens()));
    QCOMPARE(w->info()->text(), QStringLiteral("Case insensitive"));
    emit w->caser()->mouseExited();
    QCOMPARE(w->info()->text(), QStringLiteral("Write phrase to search"));

    emit w->sOptionc()->mouseEntered();
    QVERIFY(w->sOptionc()->shows(pictures::searchbasic()));
    QCOMPARE(w->info()->text(), QStringLiteral("Basic search"));
    emit w->sOptionc()->mouseExited();
    QVERIFY(w->sOptionc()->shows(pictures::searchbasiccopy()));
    QCOMPARE(w->info()->text(), w->infotext);
}

void TestSearchBar::databasesListKeepsTicksAndSelection()
{
    mainWind *w = openWindow();
    const auto row = [w](int r) { return w->datasList()->topLevelItem(r); };
    listDatabases({ "office", "Home", "media" }, { "/o", "/h", "/m" });
    QCOMPARE(w->datasList()->topLevelItemCount(), 3);
    QCOMPARE(row(0)->text(0), QStringLiteral("Home"));
    QCOMPARE(row(2)->data(0, Qt::UserRole).toString(), QStringLiteral("/o"));
    QCOMPARE(w->vybranedbs(), QStringLiteral("/h::/m::/o"));

    row(1)->setCheckState(1, Qt::Unchecked);
    row(2)->setSelected(true);
    QCOMPARE(w->vybranedbs(), QStringLiteral("/h::/o"));
    // The next cycle, with one more database.
    listDatabases({ "office", "Home", "media", "Archive" }, { "/o", "/h", "/m", "/a" });
    QCOMPARE(w->datasList()->topLevelItemCount(), 4);
    QCOMPARE(w->vybranedbs(), QStringLiteral("/h::/o"));
    QCOMPARE(w->selectedDatabase(), QStringLiteral("/o"));

    // A double-click opens a browse tab on the selected database.
    gfs::hladaneSQLfrazy.clear();
    QTreeWidgetItem *office = row(3);
    const QRect cell = w->datasList()->visualItemRect(office);
    QTest::mouseClick(w->datasList()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->datasList()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->caption, QStringLiteral("office"));
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->ttype, QStringLiteral("browse"));
    QCOMPARE(frameField(gfs::hladaneSQLfrazy.value(0), 5), QStringLiteral("/o"));
}

void TestSearchBar::spotlightOption()
{
    mainWind *w = openWindow();
    QCOMPARE(w->searchField()->width(), 457);
    w->nastavenyspotlight(false);
    QVERIFY(w->spotlight_canvas()->isHidden() && w->spotlight_checkbox()->isHidden());
    QCOMPARE(w->searchField()->width(), 512);
    w->nastavenyspotlight(false);
    QCOMPARE(w->searchField()->width(), 512);
    w->nastavenyspotlight(true);
    QCOMPARE(w->searchField()->width(), 457);
    QVERIFY(!w->spotlight_canvas()->isHidden() && !w->spotlight_checkbox()->isHidden());

    // The icon toggles the box; the box's own click sets the icon.
    QTest::mouseClick(w->spotlight_canvas(), Qt::LeftButton);
    QVERIFY(w->spotlight_checkbox()->isChecked());
    QVERIFY(w->spotlight_canvas()->shows(pictures::spotlight_pic()));
    QTest::mouseClick(w->spotlight_checkbox(), Qt::LeftButton);
    QVERIFY(!w->spotlight_checkbox()->isChecked());
    QVERIFY(w->spotlight_canvas()->shows(pictures::spotlight_picbw()));
    QTest::mouseClick(w->spotlight_canvas(), Qt::LeftButton);

    // Every window follows the server's word; the rule reads only the difference.
    mainWind *other = openWindow();
    w->resize(w->width() + 200, w->height());
    QTRY_COMPARE(w->searchField()->width(), 657);
    emit quillink::events()->spotlightChanged(false);
    QCOMPARE(w->searchField()->width(), 712);
    QCOMPARE(other->searchField()->width(), 512);
    QVERIFY(w->spotlight_checkbox()->isChecked()); // hidden, still ticked
    emit quillink::events()->spotlightChanged(true);
    QCOMPARE(w->searchField()->width(), 657);
    QCOMPARE(other->searchField()->width(), 457);
}

void TestSearchBar::splitterDrag()
{
    mainWind *w = openWindow();
    QWidget *content = w->centralWidget();
    // The cursor over the zone.
    QTest::mouseMove(content, QPoint(170, 300));
    QTRY_COMPARE(content->cursor().shape(), Qt::SplitHCursor);
    QCOMPARE(w->datasList()->viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(content, QPoint(300, 40));
    QTRY_COMPARE(content->cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(content, Qt::LeftButton, {}, QPoint(170, 300));
    QTest::mouseMove(content, QPoint(250, 300));
    QTest::mouseRelease(content, Qt::LeftButton, {}, QPoint(250, 300));
    QCOMPARE(w->datasList()->geometry(), QRect(20, 111, 225, 419));
    QCOMPARE(w->PagePanel1()->geometry(), QRect(257, 111, 520, 419));
    QCOMPARE(w->CustomTabPanelTabs1()->geometry(), QRect(257, 84, 520, 27));
    QCOMPARE(w->Separator3()->x(), 249);
    QCOMPARE(w->Canvas1bg()->geometry(), w->PagePanel1()->geometry()); // the splash follows

    // Far to the right: the tab area stays inside the window.
    QTest::mousePress(content, Qt::LeftButton, {}, QPoint(250, 300));
    QTest::mouseMove(content, QPoint(3000, 300));
    QTest::mouseMove(content, QPoint(3100, 300));
    QTest::mouseRelease(content, Qt::LeftButton, {}, QPoint(3100, 300));
    QVERIFY(w->spltt_stopper);
    const QRect panel = w->PagePanel1()->geometry();
    QVERIFY2(panel.left() > w->datasList()->geometry().right() && panel.right() < content->width(),
        qPrintable(QStringLiteral("panel %1..%2").arg(panel.left()).arg(panel.right())));
    QCOMPARE(panel.width(), 300);

    // A press outside the zone clears the stop; the moved controls follow a resize, and a
    // tab opened now fits the panel.
    QTest::mousePress(content, Qt::RightButton, {}, QPoint(300, 40));
    QTest::mouseRelease(content, Qt::RightButton, {}, QPoint(300, 40));
    QVERIFY(!w->spltt_stopper);
    w->spltt_stopper = true;
    QTest::mousePress(content, Qt::LeftButton, {}, QPoint(300, 40));
    QTest::mouseRelease(content, Qt::LeftButton, {}, QPoint(300, 40));
    QVERIFY(!w->spltt_stopper);
    w->resize(w->width() + 100, w->height());
    QTRY_COMPARE(w->PagePanel1()->width(), 400);
    listDatabases({ "Home" }, { "/h" });
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("x"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    QCOMPARE(w->tmpField(1)->width(), w->PagePanel1()->width());
}

// A file dragged from a file manager also carries its path as text; dropped onto the
// search field it is accepted and the field keeps its text.
void TestSearchBar::droppedFileChangesNothingInTheField()
{
    mainWind *w = openWindow();
    w->searchField()->setText(QStringLiteral("report"));
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(QDir::tempPath()) });
    mime.setText(QDir::tempPath());
    const QPoint at = w->searchField()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->searchField(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->searchField(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->searchField(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(w->searchField()->text(), QStringLiteral("report"));
    QCOMPARE(m_notes.events, QStringList());
}

void TestSearchBar::pastedConditionIsNotCut()
{
    mainWind *w = openWindow();
    listDatabases({ "Home" }, { "/h" });
    focusField(w);
    QString condition = QStringLiteral("name = 'a'");
    while (condition.size() < 100 * 1024)
        condition += QStringLiteral(" OR name = 'a'");
    condition += QStringLiteral(" -- end");
    QApplication::clipboard()->setText(condition);
    w->searchField()->clear();
    w->searchField()->paste();
    QCOMPARE(w->searchField()->text().size(), condition.size());
    QVERIFY(w->searchField()->text().endsWith(QStringLiteral(" -- end")));
}

QTEST_MAIN(TestSearchBar)
#include "tst_searchbar.moc"
