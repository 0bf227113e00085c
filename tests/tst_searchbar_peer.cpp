// The search bar against the test catalog server: the databases list keeps the user's ticks
// and selection over server cycles, the server's word shows or hides the Spotlight option,
// and a condition built in the SQL maker finds its rows.
#include "app/app.h"
#include "link/linkevents.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "peer/catalogpeer.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "resources/pictures.h"
#include "results/naplnac.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class TestSearchBarPeer : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void databasesListOverServerCycles();
    void sqlMakerConditionFindsItsRows();
};

void TestSearchBarPeer::init()
{
    startSession();
    QVERIFY(serveCatalogs());
    m_windowWait = WindowWait::Active;
}

void TestSearchBarPeer::cleanup()
{
    endSession();
}

void TestSearchBarPeer::databasesListOverServerCycles()
{
    QSignalSpy lists(quillink::events(), &quillink::LinkEvents::databasesChanged);
    mainWind *w = openWindow();
    // The opening cycle: every database listed and ticked; the server offers no Spotlight.
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QVERIFY(w->spotlight_canvas()->isHidden());
    QCOMPARE(w->searchField()->width(), 512);
    const QStringList ids = m_catalogs->databaseIds();
    QCOMPARE(w->vybranedbs().split(QStringLiteral("::")).size(), 3);

    QTreeWidgetItem *unticked = w->datasList()->topLevelItem(0);
    const QString untickedId = unticked->data(0, Qt::UserRole).toString();
    unticked->setCheckState(1, Qt::Unchecked);
    QTreeWidgetItem *chosen = w->datasList()->topLevelItem(2);
    const QString chosenId = chosen->data(0, Qt::UserRole).toString();
    const QString chosenName = chosen->text(0);
    w->datasList()->setCurrentItem(chosen);
    const QString ticked = w->vybranedbs();
    QVERIFY(!ticked.contains(untickedId));

    // The next cycle, now with Spotlight: the list is rebuilt, ticks and selection stay.
    m_catalogs->setSpotlight(true);
    const qsizetype before = lists.size();
    w->_ServerConnect_Action();
    QTRY_VERIFY(lists.size() > before);
    QCOMPARE(w->datasList()->topLevelItemCount(), 3);
    QCOMPARE(w->vybranedbs(), ticked);
    QCOMPARE(w->selectedDatabase(), chosenId);
    QVERIFY(!w->spotlight_canvas()->isHidden());
    QCOMPARE(w->searchField()->width(), 457);

    // A browse tab on the chosen database: the server lists its disks into the tab.
    QTreeWidgetItem *row = w->datasList()->currentItem();
    const QRect cell = w->datasList()->visualItemRect(row);
    QTest::mouseClick(w->datasList()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->datasList()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->caption, chosenName);
    QTRY_VERIFY(!testsupport::filledNames(w->tmpField(1)).isEmpty());
    QCOMPARE(m_catalogs->received.last().field(5), chosenId);
}

void TestSearchBarPeer::sqlMakerConditionFindsItsRows()
{
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w->sOptionc(), Qt::LeftButton);
    QVERIFY(w->caser()->shows(pictures::sqlhelpcopy()));
    QTest::mouseClick(w->caser(), Qt::LeftButton);
    QVERIFY(smartwin::exists());
    smartwin *maker = smartwin::instance();
    QCOMPARE(maker->almamater.data(), w);

    // The name row: a name that holds an apostrophe.
    QTest::mouseClick(maker->findChild<QCheckBox *>(QStringLiteral("nRadio")), Qt::LeftButton);
    QTest::keyClicks(maker->findChild<QLineEdit *>(QStringLiteral("nazovField")), "bob's");
    QTest::mouseClick(
        maker->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
    const QString condition = QStringLiteral("lower(name) LIKE '%bob''s%'");
    QCOMPARE(w->searchField()->text(), condition);

    // Back in the window: the first focus keeps the placed condition; Return searches.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->searchField()->setFocus();
    QCOMPARE(w->searchField()->text(), condition);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QTRY_VERIFY(!testsupport::filledNames(w->tmpField(1)).isEmpty());
    QCOMPARE(m_catalogs->received.last().field(6), condition);
    const QStringList sqlNames = testsupport::filledNames(w->tmpField(1));
    for (const QString &name : sqlNames)
        QVERIFY2(name.contains(QStringLiteral("bob's"), Qt::CaseInsensitive), qPrintable(name));

    // The same search as a basic name search finds the same rows.
    QTest::mouseClick(w->sOptionc(), Qt::LeftButton);
    w->searchField()->setText(QStringLiteral("Bob's"));
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
    QTRY_VERIFY(!testsupport::filledNames(w->tmpField(2)).isEmpty());
    QStringList nameSearch = testsupport::filledNames(w->tmpField(2));
    QStringList sqlSorted = sqlNames;
    nameSearch.sort();
    sqlSorted.sort();
    QCOMPARE(sqlSorted.size(), nameSearch.size());
    QCOMPARE(sqlSorted, nameSearch);
    QVERIFY(m_notes.events.isEmpty());
}

QTEST_MAIN(TestSearchBarPeer)
#include "tst_searchbar_peer.moc"
