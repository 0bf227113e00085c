// The result filler driven through a real main window and its tabs.
#include "app/app.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "platform/progresswheel.h"
#include "results/naplnac.h"
#include "results/resultmodel.h"
#include "settings/gfs.h"
#include "support/windowfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QTcpServer>
#include <QTextEdit>
#include <QtTest>

using namespace results;

namespace {

// Builds count record elements, one per line, named f0 to f(count-1), all with the given ppath and
// vis and the same other attributes; records(2) gives two lines whose name attributes are "f0" and
// "f1". The browse test expects a parent "Disk:Folder:" from the default ppath.
QByteArray records(
    int count, const QByteArray &ppath = "Disk:Folder:Sub:", const QByteArray &vis = "1")
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += "<record ppath=\"" + ppath + "\" name=\"f" + QByteArray::number(i)
            + "\" itype=\"0\" disk=\"D5::/:::::/::x::/::y::/::Disk\" size=\"10\" dcr=\"1\" "
              "dmd=\"2\" vis=\""
            + vis + "\" mt=\"TEXT\" mc=\"ttxt\"/>\n";
    }
    return text;
}

} // namespace

// Each test function gets a new session, a silent server and a new main window from init, and
// cleanup ends the session; the window is reached only through m_window.
class tst_Naplnac : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countGrowsRecordByRecord();
    void folderListingGetsTheParentRow();
    void diskListingGetsNone();
    void blankTextGivesNoResults();
    void textWithoutRecords();
    void secondResultReplacesTheFirst();
    void newResultClearsTheSortIndicator();
    void closingTheTabMidFill();
    void closingTheWindowMidFill();
    void largeTextInOrder_data();
    void largeTextInOrder();

private:
    // Appends a tab of the given kind and takes the window's last tab list as its list, so it
    // relies on a new tab's list being added at the end; returns null when the window has no tab
    // lists.
    tablistbox *openTab(const QString &kind);
    static ResultModel *modelOf(tablistbox *list) { return list->resultModel(); }
    // Reads the window's numbered edit field; the tests expect field 1 to show the first opened
    // tab's count and field 2 the second's.
    static QString status(mainWind *w, int n) { return w->EditField1(n)->toPlainText(); }
    // Runs a filler to its end and returns the counts it wrote.
    QStringList fill(tablistbox *list, const QByteArray &text);

    // A guarded pointer, so it reads null after closingTheWindowMidFill deletes the window itself.
    QPointer<mainWind> m_window;
};

void tst_Naplnac::initTestCase()
{
    // A fixed C locale keeps any locale-formatted text the tests compare the same on every
    // machine.
    QLocale::setDefault(QLocale::c());
    m_windowWait = WindowWait::None;
}

void tst_Naplnac::init()
{
    startSession();
    QVERIFY(serveSilently());
    m_window = openWindow();
}

void tst_Naplnac::cleanup()
{
    endSession();
}

tablistbox *tst_Naplnac::openTab(const QString &kind)
{
    m_window->CustomTabPanelTabs1()->appendTab(kind, nullptr, true, kind);
    const QList<tablistbox *> lists = m_window->tabLists();
    return lists.isEmpty() ? nullptr : lists.last();
}

QStringList tst_Naplnac::fill(tablistbox *list, const QByteArray &text)
{
    // showResult hands back the filler it started, or null, in which case no count was written and
    // an empty list is returned.
    QPointer<naplnac> filler = list->showResult(text);
    if (!filler)
        return {};
    // The spies are attached only after showResult returns, so a filler that has already finished
    // by then is not waited for.
    QSignalSpy counts(filler.data(), &naplnac::countChanged);
    QSignalSpy done(filler.data(), &naplnac::finished);
    // Waits at most 5 s for finished; on timeout the single entry "not finished" makes the
    // caller's comparison fail with a readable value instead of hanging.
    if (!filler->isDone() && !done.wait(5000))
        return { QStringLiteral("not finished") };
    QStringList texts;
    // The first argument of each countChanged becomes one text, in emission order, e.g. "1
    // records", "2 records", "3 records" for three records.
    for (const auto &args : counts)
        texts << args.at(0).toString();
    return texts;
}

void tst_Naplnac::countGrowsRecordByRecord()
{
    tablistbox *list = openTab(QStringLiteral("search"));
    QVERIFY(list);
    // The wheel is shown and the list disabled beforehand, so the checks below prove the fill
    // re-enables the list and hides the progress widgets when it ends.
    list->myprogresswheel->show();
    list->setEnabled(false);
    QCOMPARE(fill(list, records(3)), QStringList({ "1 records", "2 records", "3 records" }));
    QCOMPARE(status(m_window, 1), QStringLiteral("3 records"));
    QCOMPARE(modelOf(list)->rowCount(), 3);
    QCOMPARE(modelOf(list)->cellText(2, NameColumn), QStringLiteral("f2"));
    QVERIFY(list->isEnabled());
    QVERIFY(!list->myprogresswheel->isVisible());
    QVERIFY(!list->myprogresstext->isVisible());
    // Once filling ends, either no filler is registered for the list any more or the one still
    // registered reports done.
    QVERIFY(!naplnac::running(list) || naplnac::running(list)->isDone());
}

void tst_Naplnac::folderListingGetsTheParentRow()
{
    // Opening a search tab first makes the browse tab the second one, so its count goes to status
    // field 2 while field 1 stays empty.
    openTab(QStringLiteral("search"));
    tablistbox *list = openTab(QStringLiteral("browse"));
    const QStringList counts = fill(list, records(3));
    // Three records plus the parent row: the count reaches 4, not 3.
    QCOMPARE(counts.last(), QStringLiteral("4 records"));
    QCOMPARE(status(m_window, 2), QStringLiteral("4 records"));
    QCOMPARE(status(m_window, 1), QString());
    const ResultModel *model = modelOf(list);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->rowKind(0), RowKind::Parent);
    QCOMPARE(model->cellText(0, NameColumn), QStringLiteral("..:<--"));
    // The parent path is the records' ppath "Disk:Folder:Sub:" with its last component dropped.
    QCOMPARE(model->cellTag(0, ParentPathTag), QStringLiteral("Disk:Folder:"));
    QCOMPARE(model->cellTag(0, ParentDiskIdTag), QStringLiteral("D5"));
    QCOMPARE(model->cellText(1, NameColumn), QStringLiteral("f0"));
}

void tst_Naplnac::diskListingGetsNone()
{
    tablistbox *list = openTab(QStringLiteral("browse"));
    // ppath "Disk:" with vis "quil-disk" is a listing of disks: no parent row is added, so two
    // records give two rows and the first is a Disk row.
    fill(list, records(2, "Disk:", "quil-disk"));
    QCOMPARE(modelOf(list)->rowCount(), 2);
    QCOMPARE(modelOf(list)->rowKind(0), RowKind::Disk);
    QCOMPARE(modelOf(list)->cellText(0, VisibilityColumn), QStringLiteral("D5"));
}

void tst_Naplnac::blankTextGivesNoResults()
{
    tablistbox *list = openTab(QStringLiteral("search"));
    // Five rows and a status text are put in first, so the checks can tell that blank text
    // replaces the rows but leaves the status field alone.
    fill(list, records(5));
    m_window->EditField1(1)->setPlainText(QStringLiteral("before"));
    list->myprogresstext->show();
    // Whitespace-only text emits no count at all.
    QCOMPARE(fill(list, " \n\t "), QStringList());
    QCOMPARE(modelOf(list)->rowCount(), 1);
    QCOMPARE(modelOf(list)->cellText(0, NameColumn), QStringLiteral("NO RESULTS"));
    QCOMPARE(modelOf(list)->rowKind(0), RowKind::NoResults);
    QCOMPARE(status(m_window, 1), QStringLiteral("before"));
    // The progress text shown just before must be hidden again.
    QVERIFY(!list->myprogresstext->isVisible());
}

void tst_Naplnac::textWithoutRecords()
{
    // Not blank, but no record: the list is cleared; a browse list keeps its parent row.
    tablistbox *search = openTab(QStringLiteral("search"));
    fill(search, records(2));
    // Text with no record element still clears the two rows from before.
    fill(search, "<nothing/>");
    QCOMPARE(modelOf(search)->rowCount(), 0);
    tablistbox *browse = openTab(QStringLiteral("browse"));
    fill(browse, "<nothing/>");
    QCOMPARE(modelOf(browse)->rowCount(), 1);
    QCOMPARE(modelOf(browse)->rowKind(0), RowKind::Parent);
    // With no record there is no ppath to derive a parent from, so the parent row's path tag is
    // empty.
    QCOMPARE(modelOf(browse)->cellTag(0, ParentPathTag), QString());
}

void tst_Naplnac::secondResultReplacesTheFirst()
{
    tablistbox *list = openTab(QStringLiteral("search"));
    // 100000 records keep the first filler running while the second result arrives.
    QPointer<naplnac> first = list->showResult(records(100000));
    QVERIFY(first);
    QByteArray second = R"(<record name="only" size="1"/>)";
    fill(list, second);
    QVERIFY(!first); // stopped and gone before the list was cleared
    // The short wait lets any events left by the first filler run, so the row count below shows
    // none of them added rows after the clear.
    QTest::qWait(20);
    QCOMPARE(modelOf(list)->rowCount(), 1);
    QCOMPARE(modelOf(list)->cellText(0, NameColumn), QStringLiteral("only"));
    QCOMPARE(status(m_window, 1), QStringLiteral("1 records"));
}

// Rows sorted by a click on a heading; the next result comes unsorted and no heading shows
// an order.
void tst_Naplnac::newResultClearsTheSortIndicator()
{
    tablistbox *list = openTab(QStringLiteral("search"));
    fill(list, records(3));
    QHeaderView *header = list->horizontalHeader();
    // Clicks 5 pixels into the first section, halfway down the header, which sorts by that column
    // and sets its indicator.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    QCOMPARE(header->sortIndicatorSection(), 0);
    fill(list, records(2));
    // -1 means no section shows a sort indicator after the new result.
    QCOMPARE(header->sortIndicatorSection(), -1);
    // Rows are in arrival order again: f0 first, not sorted.
    QCOMPARE(modelOf(list)->cellText(0, NameColumn), QStringLiteral("f0"));
}

void tst_Naplnac::closingTheTabMidFill()
{
    openTab(QStringLiteral("search"));
    // The first tab is opened so this one sits at index 1, the tab removed below, and exactly one
    // tab list remains afterwards.
    QPointer<tablistbox> list = openTab(QStringLiteral("search"));
    QPointer<naplnac> filler = list->showResult(records(100000));
    QSignalSpy counts(filler.data(), &naplnac::countChanged);
    // Waiting for the first count makes sure the filler has started writing rows before the tab
    // goes.
    QVERIFY(counts.wait());
    QVERIFY(filler && !filler->isDone()); // closed while rows are still coming
    m_window->CustomTabPanelTabs1()->removeTab(1);
    // QTRY_VERIFY, because the list may be deleted only when the event loop runs; by then the
    // filler must be gone too.
    QTRY_VERIFY(!list);
    QVERIFY(!filler);
    // The wait lets leftover queued events run after the deletion.
    QTest::qWait(20);
    QCOMPARE(m_window->tabLists().size(), 1);
}

void tst_Naplnac::closingTheWindowMidFill()
{
    tablistbox *list = openTab(QStringLiteral("browse"));
    QPointer<naplnac> filler = list->showResult(records(100000));
    QSignalSpy counts(filler.data(), &naplnac::countChanged);
    QVERIFY(counts.wait());
    QVERIFY(filler && !filler->isDone()); // closed while rows are still coming
    // The window is deleted directly; the filler must be gone as soon as the delete returns,
    // checked with no wait.
    delete m_window.data();
    QVERIFY(!filler);
    // m_window now reads null; cleanup still ends the session.
    QTest::qWait(20);
}

void tst_Naplnac::largeTextInOrder_data()
{
    // A large text is read in parts on several threads; the rows come out as one reader
    // would make them, also when a part would begin at "<record " inside a value.
    QTest::addColumn<QByteArray>("inside"); // text at the end of every record's last value
    QTest::newRow("plain records") << QByteArray();
    QTest::newRow("record tags inside values") << QByteArray(" <record a=b");
}

void tst_Naplnac::largeTextInOrder()
{
    QFETCH(QByteArray, inside);
    constexpr int kCount = 60000; // over 8 MB: read in parts
    QByteArray text;
    // Same attributes per line as records(), but each mc value ends with the row's inside text, so
    // in the second row every record carries a fake record start inside a quoted value.
    for (int i = 0; i < kCount; ++i) {
        text += "<record ppath=\"Disk:Folder:Sub:\" name=\"f" + QByteArray::number(i)
            + "\" itype=\"0\" disk=\"D5::/:::::/::x::/::y::/::Disk\" size=\"10\" dcr=\"1\" "
              "dmd=\"2\" vis=\"1\" mt=\"TEXT\" mc=\"ttxt"
            + inside + "\"/>\n";
    }
    QVERIFY(text.size() > 8 * 1024 * 1024);
    tablistbox *list = openTab(QStringLiteral("search"));
    QVERIFY(list);
    fill(list, text);
    const ResultModel *model = modelOf(list);
    QCOMPARE(model->rowCount(), kCount);
    // Row i must be named "f" followed by i, so a part read out of order or a record split at a
    // fake start shows up as the first wrong row, reported with its index and the name found.
    for (int i = 0; i < kCount; ++i) {
        if (model->cellText(i, NameColumn) != QLatin1Char('f') + QString::number(i))
            QFAIL(qPrintable(
                QStringLiteral("row %1: %2").arg(i).arg(model->cellText(i, NameColumn))));
    }
}

QTEST_MAIN(tst_Naplnac)
#include "tst_naplnac.moc"
