// Browsing a catalog with double clicks, against the test catalog server.
#include "app/app.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "peer/catalogpeer.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

class TestListActionsPeer : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        startSession();
        QVERIFY(serveCatalogs());
    }
    void cleanup() { endSession(); }
    void browseDownAndBackUp();
};

// The row whose Name column shows `name`; -1 when none.
static int rowNamed(const tablistbox *list, const QString &name)
{
    // Scans the model top to bottom on column 0's display text, so with duplicate names the first
    // row wins; a -1 result passed on to doubleClickRow selects nothing.
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == name)
            return r;
    return -1;
}

// The last browse request the server received.
static QByteArray lastBrowse(const peer::CatalogPeer &server)
{
    // Walks the received frames from newest to oldest, so the latest quil-browse frame is
    // returned; an empty array comes back when none was received, which would then fail any
    // contains or equality check below.
    for (qsizetype i = server.received.size() - 1; i >= 0; --i)
        if (server.received.at(i).verb() == QLatin1String("quil-browse"))
            return server.received.at(i).raw;
    return QByteArray();
}

// Whether the status field's character at `position` is bold.
static bool boldAt(QTextEdit *field, int position)
{
    // QTextCursor::charFormat reports the format of the character just before the cursor, hence
    // the +1: position 0 sets the cursor to 1 and reads the first character's weight.
    QTextCursor cursor(field->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

static void doubleClickRow(tablistbox *list, int row)
{
    // The row is selected before the double click so the selection-driven status text and actions
    // see the same row; the click lands on the centre of the row's column-0 cell, in viewport
    // coordinates as visualRect gives them.
    list->selectRow(row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(list->model()->index(row, 0)).center());
}

void TestListActionsPeer::browseDownAndBackUp()
{
    // The fixture's catalog server, started in init, records each frame it receives; the notifier
    // records any user-facing notices.
    peer::CatalogPeer &server = *m_catalogs;
    const testsupport::RecordingNotifier &notes = m_notes;

    auto *w = new mainWind;
    w->show();
    // QTRY_VERIFY polls while the event loop runs, so these wait for the database list to arrive
    // and for gfs::mojTCPsocketx to be null again before the tab is opened.
    QTRY_VERIFY(!App()->remdatabases.isEmpty());
    QTRY_VERIFY(gfs::mojTCPsocketx.isNull());

    // The "Home Backups" catalog, selected in the databases list.
    const QString home = server.databaseIds().value(0);
    // The loop has no break, so if several top-level items carry the id the last one is used; when
    // none does, an item is added with the id in Qt::UserRole, where the browse tab looks for the
    // database.
    QTreeWidgetItem *db = nullptr;
    for (int i = 0; i < w->datasList()->topLevelItemCount(); ++i)
        if (w->datasList()->topLevelItem(i)->data(0, Qt::UserRole).toString() == home)
            db = w->datasList()->topLevelItem(i);
    if (!db) {
        db = new QTreeWidgetItem(w->datasList(), { QStringLiteral("Home Backups"), QString() });
        db->setData(0, Qt::UserRole, home);
    }
    w->datasList()->setCurrentItem(db);

    // Tab controls are numbered from 1; index 0 holds the hidden templates, so this first tab's
    // list and status field are fetched with index 1 below.
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("Home Backups"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    QPointer<tablistbox> list = w->tmpField(1);
    QTextEdit *status = w->EditField1(1);
    // Copied before any browsing so the final check can show that moving down and back up leaves
    // the tab's zapamatajma unchanged.
    const QString kept = list->zapamatajma;
    const auto shown = [&](const QString &name) { return rowNamed(list, name) >= 0; };

    // The disks.
    QTRY_COMPARE(status->toPlainText(), QStringLiteral("2 records"));
    QVERIFY(shown(QStringLiteral("Macintosh HD")) && shown(QStringLiteral("backup")));
    // Kept to show that going back up to the disks sends exactly this frame again.
    const QByteArray disksFrame = lastBrowse(server);

    // Into the disk: its top level, under the parent row.
    doubleClickRow(list, rowNamed(list, QStringLiteral("Macintosh HD")));
    QTRY_COMPARE(status->toPlainText(), QStringLiteral("8 records"));
    // Below the top level the list starts with a parent row; double-clicking row 0 later goes back
    // up.
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("..:<--"));
    QVERIFY(shown(QStringLiteral("Bob's stuff")) && shown(QStringLiteral("Read me.txt")));
    // A selected item: its disk in bold, " - ", its path and name in plain text.
    list->selectRow(rowNamed(list, QStringLiteral("Read me.txt")));
    const QString item = status->toPlainText();
    QVERIFY2(item.endsWith(QStringLiteral(" - Macintosh HD:Read me.txt")), qPrintable(item));
    // head is the index of " - ", so characters 0 to head-1 are the disk part and must be bold,
    // while head itself and the last character belong to the plain part.
    const int head = int(item.indexOf(QStringLiteral(" - ")));
    // head must be above 0 so that head-1 is a real character and not -1.
    QVERIFY(head > 0);
    QVERIFY(boldAt(status, 0) && boldAt(status, head - 1));
    QVERIFY(!boldAt(status, head) && !boldAt(status, int(item.size()) - 1));

    // Into a folder with an apostrophe in its name.
    doubleClickRow(list, rowNamed(list, QStringLiteral("Bob's stuff")));
    QTRY_COMPARE(status->toPlainText(), QStringLiteral("14 records"));
    QVERIFY(shown(QStringLiteral("Bob's notes.txt")) && shown(QStringLiteral("Old drafts (v2)")));
    // Row 0 is the parent row; its status text names the parent path and, as checked next, has no
    // bold disk part.
    list->selectRow(0);
    QCOMPARE(status->toPlainText(), QStringLiteral("Get parrent - Macintosh HD:"));
    QVERIFY(!boldAt(status, 0));
    // The single quote in "Bob's stuff" appears doubled inside the quoted ppath value of the
    // frame, so a name with an apostrophe does not end the value early.
    QVERIFY(lastBrowse(server).contains(
        QByteArrayLiteral("]':'[ppath='Macintosh HD:Bob''s stuff:';''''';1]':'[")));

    // Up twice: the disk's top level, then the disks again.
    doubleClickRow(list, 0);
    QTRY_COMPARE(status->toPlainText(), QStringLiteral("8 records"));
    QVERIFY(shown(QStringLiteral("Bob's stuff")));
    doubleClickRow(list, 0);
    QTRY_COMPARE(status->toPlainText(), QStringLiteral("2 records"));
    QVERIFY(shown(QStringLiteral("Macintosh HD")));
    // After two steps up the request is byte for byte the one the tab sent first.
    QCOMPARE(lastBrowse(server), disksFrame); // the tab's first request again
    QCOMPARE(list->zapamatajma, kept);
    QVERIFY(notes.events.isEmpty());
    // Nothing is left waiting in the outgoing request queue once every answer has arrived.
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestListActionsPeer)
#include "tst_listactions_peer.moc"
