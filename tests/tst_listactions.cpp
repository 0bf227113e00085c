// Double clicks on result rows and the search lists' contextual menu: the browse requests,
// local files opened and shown, and what the window does with them.
#include "app/app.h"
#include "link/frames.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/customtabpanel.h"
#include "platform/failures.h"
#include "platform/localfiles.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "platform/text.h"
#include "resources/pictures.h"
#include "results/browseactions.h"
#include "results/listactions.h"
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "settings/gfs.h"
#include "settings/textfunctions.h"
#include "support/windowfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using results::RowPicture;
using results::SelectedRow;
using results::TabKind;

namespace {

// A browse frame whose query field holds the browse placeholder, which browseStepFrame replaces
// with a query. Its text is kBrowsePlaceholder's, letter case aside, since browseStepFrame finds
// it in the checks below.
const QString kTemplate = QStringLiteral(
    "QuIl]':'[quil-browse]':'[LOCAL]':'[USER]':'[]':'[DB]':'[DDDD--''';;'''--DDDD]':'[TABID");

// The frame kTemplate should become: the query where the placeholder was, every other field
// unchanged.
QString frameWith(const QString &query)
{
    return QStringLiteral("QuIl]':'[quil-browse]':'[LOCAL]':'[USER]':'[]':'[DB]':'[") + query
        + QStringLiteral("]':'[TABID");
}

// One double click: the row (nullopt: none selected), and what must follow. "%R" in a text
// stands for the test's local folder.
struct Case
{
    // Tab kind of the list being double-clicked.
    TabKind kind = TabKind::Search;
    std::optional<SelectedRow> row;
    // The Option key held during the double click.
    bool option = false;
    // Makes both opening and revealing fail in the recording file service, so one flag covers
    // either launch.
    bool launchFails = false;
    QStringList events; // beeps and messages, in order
    // Local paths expected to be handed to open, in order; revealed likewise for reveal.
    QStringList opened;
    QStringList revealed;
    QString frame; // empty: no request
};

// A row whose item lies at the local place named by `local`: "file", "folder" (the item is a
// folder), "missing" or "relative" (a catalog path that is no absolute local path).
SelectedRow rowAt(RowPicture picture, const QString &local)
{
    SelectedRow r;
    r.picture = picture;
    r.mark = QStringLiteral("/");
    // The item's disk id, which ends each browse query built from this row.
    r.itemDiskId = QStringLiteral("3");
    // "file" names a.txt and "missing" gone.txt. "folder" and "relative" both name Trips, which
    // exists only as the local folder.
    const QString name = local == u"file" ? QStringLiteral("a.txt")
        : local == u"missing"             ? QStringLiteral("gone.txt")
                                          : QStringLiteral("Trips");
    r.name = name;
    r.fullName = name;
    // A local row lies under "%R/", which doubleClick replaces with the test folder. A relative
    // row carries a catalog path and the ":" mark, so its browse step gives
    // "ppath='Archive:Photos:Trips:';''''';3".
    r.path = local == u"relative" ? QStringLiteral("Archive:Photos:") : QStringLiteral("%R/");
    if (local == u"relative")
        r.mark = QStringLiteral(":");
    return r;
}

// The row that steps up: its parent path and disk id make the query. An empty parent path asks for
// the disk list instead.
SelectedRow parentRow(const QString &up, const QString &diskId)
{
    SelectedRow r;
    r.picture = RowPicture::MotherDir;
    r.name = QStringLiteral("..:<--");
    r.parentPath = up;
    r.parentDiskId = diskId;
    return r;
}

// With the Disk picture, the query is the path and disk id. With the Folder picture the row is
// browsed as a folder named Backup under that path; the disk id is left out, since only diskId is
// set and not itemDiskId.
SelectedRow diskRow(const QString &path, const QString &diskId, RowPicture picture)
{
    SelectedRow r;
    r.picture = picture;
    r.name = QStringLiteral("Backup");
    r.fullName = QStringLiteral("Backup");
    r.diskId = diskId;
    r.path = path;
    r.mark = QStringLiteral(":");
    return r;
}

// Only the name is set. doubleClick expects a beep in a search tab and nothing in a browse tab.
SelectedRow noResultsRow()
{
    SelectedRow r;
    r.name = QStringLiteral("NO RESULTS");
    return r;
}

// Replaces every "%R" in text with root: "%R/a.txt" with root "/tmp/x" gives "/tmp/x/a.txt".
QString with(const QString &text, const QString &root)
{
    QString out = text;
    return out.replace(QStringLiteral("%R"), root);
}

// Takes the place of the desktop's launcher for file links: records each link it is handed.
class FileLinkRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList links;
public slots:
    // Connected by name as the "file" URL handler in localItemResolvedOnce, so it must stay a
    // slot.
    void open(const QUrl &url) { links << url.toString(); }
};

} // namespace

// Lets Case travel in QTest data columns; TabKind likewise for localItemResolvedOnce.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(results::TabKind)

class TestListActions : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemNameAndQuoting();
    void browseStepFrames_data();
    void browseStepFrames();
    void separatorInValueRefused();
    void doubleClick_data();
    void doubleClick();
    void localItemLookup();
    void localItemResolvedOnce_data();
    void localItemResolvedOnce();

    void browseStepsFromTheList();
    void kindComesFromTheListAfterEarlierTabClosed();
    void optionDoubleClickInSearchList();
    void browseFailureReported();
    void contextualMenu();
    void secondaryClick();

private:
    // Shows `records` in the list as a result of its kind; a browse folder listing gets the
    // parent row first.
    static results::ResultModel *show(tablistbox *list, const QByteArray &records);
    // Selects the row, then double clicks the centre of its name cell in the viewport. Option is
    // sent as Qt::AltModifier.
    static void doubleClickRow(tablistbox *list, int row, Qt::KeyboardModifiers modifiers = {});

    testsupport::RecordingLocalFiles m_files;
    // Holds the file a.txt and the folder Trips that local rows point at.
    QTemporaryDir m_dir;
    // fs/lnk is a link to other/dir: "fs/lnk/.." is other, not fs.
    QTemporaryDir m_links;
};

void TestListActions::initTestCase()
{
    // Installed once; localItemResolvedOnce swaps it out for one row and puts it back.
    platform::setLocalFiles(&m_files);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Trips")));
    // An empty file is enough, since only its existence is looked up. It closes when the QFile
    // goes out of scope.
    QFile file(m_dir.filePath(QStringLiteral("a.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));

    QVERIFY(m_links.isValid());
    const QDir links(m_links.path());
    QVERIFY(links.mkpath(QStringLiteral("fs")) && links.mkpath(QStringLiteral("other/dir")));
    // fs/lnk points at other/dir, so fs/lnk/.. resolves to other while the path text suggests fs.
    QVERIFY(QFile::link(
        links.filePath(QStringLiteral("other/dir")), links.filePath(QStringLiteral("fs/lnk"))));
    // target.txt exists on both sides, so which one opens shows how ".." was resolved. Each
    // only-in file exists on one side.
    for (const char *name :
        { "fs/target.txt", "other/target.txt", "fs/only-in-fs.txt", "other/only-in-other.txt" }) {
        QFile f(links.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestListActions::init()
{
    startSession();
    // Each test starts with empty opened and revealed lists.
    m_files.clear();
    QVERIFY(serveSilently());
}

void TestListActions::cleanup()
{
    endSession();
}

void TestListActions::itemNameAndQuoting()
{
    SelectedRow r;
    r.name = QStringLiteral("Backup");
    r.path = QStringLiteral("/Volumes/");
    r.fullName = QStringLiteral("Backup:Data");
    // The local path joins the path and the full name, not the short name.
    QCOMPARE(results::localPath(r), QStringLiteral("/Volumes/Backup:Data"));
    r.fullName = QStringLiteral("  ");
    QCOMPARE(results::itemName(r), QStringLiteral("Backup")); // a blank full name
    r.fullName = QStringLiteral(" x ");
    QCOMPARE(results::itemName(r), QStringLiteral(" x ")); // kept untrimmed

    // Each apostrophe is doubled, so a pair becomes four.
    QCOMPARE(platform::doubledSingleQuotes(QStringLiteral("Bob's '' x")),
        QStringLiteral("Bob''s '''' x"));
    QCOMPARE(platform::doubledSingleQuotes(QStringLiteral("plain")), QStringLiteral("plain"));
}

void TestListActions::browseStepFrames_data()
{
    QTest::addColumn<SelectedRow>("row");
    QTest::addColumn<QString>("query");

    SelectedRow folder;
    folder.picture = RowPicture::Folder;
    folder.path = QStringLiteral("Archive:Photos:");
    folder.name = QStringLiteral("Trips");
    // The full name differs from the name to show that the step uses the short name.
    folder.fullName = QStringLiteral("Trips:long name");
    folder.mark = QStringLiteral(":");
    folder.itemDiskId = QStringLiteral("3");
    // Path, name and the ":" mark form the quoted ppath; the item disk id ends the query.
    QTest::newRow("into a folder") << folder << "ppath='Archive:Photos:Trips:';''''';3";
    QTest::newRow("into a disk") << diskRow("Macintosh HD:", "1", RowPicture::Disk)
                                 << "ppath='Macintosh HD:';''''';1";
    // A disk row with the folder picture is browsed as a folder: it has no tag 7.
    QTest::newRow("disk row with folder picture")
        << diskRow("media:", "1", RowPicture::Folder) << "ppath='media:Backup:';''''';";
    // Going up asks for the parent path itself, with the parent's disk id.
    QTest::newRow("up") << parentRow("Archive:Photos:", "3") << "ppath='Archive:Photos:';''''';3";
    // With no parent path left, the step asks for the disk list.
    QTest::newRow("up to the disk list")
        << parentRow(QString(), "3") << "SELECT * FROM disks ORDER BY disk ASC;''''';getdisks";

    SelectedRow quote = folder;
    quote.path = QStringLiteral("Bob's HD:");
    quote.name = QStringLiteral("Ann's stuff");
    // Doubling keeps each value inside its single quotes.
    QTest::newRow("apostrophes doubled inside the quotes")
        << quote << "ppath='Bob''s HD:Ann''s stuff:';''''';3";
    // The disk id stands outside the quotes and keeps its single apostrophe.
    QTest::newRow("up, apostrophe")
        << parentRow("Bob's HD:", "it's") << "ppath='Bob''s HD:';''''';it's";
}

void TestListActions::browseStepFrames()
{
    QFETCH(SelectedRow, row);
    QFETCH(QString, query);
    // Each row here yields a query, wrapped in an optional.
    QCOMPARE(results::browseQuery(row), std::optional<QString>(query));
    // A copy, to show that browseStepFrame leaves the template it is given unchanged.
    const QString kept = kTemplate;
    QCOMPARE(quillink::browseStepFrame(kTemplate, query), frameWith(query));
    QCOMPARE(kTemplate, kept);
    // The placeholder is found whatever its letter case, and only its first occurrence.
    QString lower = kTemplate;
    lower.replace(QStringLiteral("DDDD"), QStringLiteral("dddd"));
    // The lower-case placeholder comes first and is replaced; the appended one stays as it is.
    QCOMPARE(quillink::browseStepFrame(lower + quillink::kBrowsePlaceholder, query),
        frameWith(query) + quillink::kBrowsePlaceholder);
}

void TestListActions::separatorInValueRefused()
{
    // Between the quotes the doubled apostrophes already keep the separator out.
    SelectedRow folder = rowAt(RowPicture::Folder, QStringLiteral("relative"));
    // Inside the quotes this name's apostrophes are doubled, giving "x]'':''[y".
    folder.name = QStringLiteral("x]':'[y");
    QCOMPARE(results::browseQuery(folder),
        std::optional<QString>(QStringLiteral("ppath='Archive:Photos:x]'':''[y:';''''';3")));
    // The disk identifier stands bare: a separator there would shift the fields.
    folder.name = QStringLiteral("Trips");
    folder.itemDiskId = QStringLiteral("3]':'[x");
    QVERIFY_THROWS_EXCEPTION(platform::Failure, results::browseQuery(folder));
}

void TestListActions::doubleClick_data()
{
    QTest::addColumn<Case>("c");
    // Builds a Case in the order of its fields. frame and launchFails default to no request and no
    // failure.
    const auto add = [](const char *name, TabKind kind, std::optional<SelectedRow> row, bool option,
                         QStringList events, QStringList opened, QStringList revealed,
                         QString frame = QString(), bool launchFails = false) {
        Case c { kind, row, option, launchFails, events, opened, revealed, frame };
        QTest::newRow(name) << c;
    };
    const QStringList none;
    const QStringList beep { QStringLiteral("beep") };
    const TabKind S = TabKind::Search, B = TabKind::Browse;
    // A row from rowAt under the test folder. Picture and local place vary independently, so a
    // File row can point at a folder.
    const auto at = [](RowPicture p, const char *local) { return rowAt(p, QLatin1String(local)); };
    const RowPicture File = RowPicture::File, Folder = RowPicture::Folder;

    // Search tab: the local item, whatever the row's picture.
    add("S no row", S, std::nullopt, false, beep, none, none);
    add("S no row, option", S, std::nullopt, true, beep, none, none);
    add("S file", S, at(File, "file"), false, none, { "%R/a.txt" }, none);
    add("S file, option: its folder", S, at(File, "file"), true, none, none, { "%R" });
    // Without Option, a folder in a search tab is neither opened nor reported.
    add("S folder: nothing", S, at(Folder, "folder"), false, none, none, none);
    add("S folder, option: itself", S, at(Folder, "folder"), true, none, none, { "%R/Trips" });
    // A missing or relative item beeps without Option but stays silent with it.
    add("S missing", S, at(File, "missing"), false, beep, none, none);
    add("S missing, option", S, at(File, "missing"), true, none, none, none);
    add("S relative", S, at(File, "relative"), false, beep, none, none);
    add("S relative, option", S, at(File, "relative"), true, none, none, none);
    add("S alias opened", S, at(RowPicture::Alias, "file"), false, none, { "%R/a.txt" }, none);
    // The no-results row beeps like a row with no local item.
    add("S NO RESULTS", S, noResultsRow(), false, beep, none, none);
    // The file is still handed to open; the failure adds only a beep.
    add("S launch fails", S, at(File, "file"), false, beep, { "%R/a.txt" }, none, {}, true);
    // A failed reveal in a search tab adds a message after the beep.
    add("S reveal fails", S, at(File, "file"), true,
        { "beep", "message:The AppleEvent could not be sent." }, none, { "%R" }, {}, true);

    // Browse tab, Option held: the local item only, never a request.
    add("B no row", B, std::nullopt, false, none, none, none);
    add("B no row, option", B, std::nullopt, true, none, none, none);
    add("B file, option", B, at(File, "file"), true, none, none, { "%R" });
    add("B folder, option", B, at(Folder, "folder"), true, none, none, { "%R/Trips" });
    // Unlike the search tab, Option on a missing item is silent here, while a relative one beeps.
    add("B folder, option, missing", B, at(Folder, "missing"), true, none, none, none);
    add("B folder, option, relative", B, at(Folder, "relative"), true, beep, none, none);
    add("B disk, option, relative", B, diskRow("Macintosh HD:", "1", RowPicture::Disk), true, beep,
        none, none);
    // A parent row has no local item, so Option beeps.
    add("B parent, option", B, parentRow("Archive:", "3"), true, beep, none, none);
    // In a browse tab a failed reveal gives only the beep, no message.
    add("B reveal fails", B, at(Folder, "file"), true, beep, none, { "%R" }, {}, true);

    // Browse tab, file rows: opened when there, quietly left when not.
    add("B file", B, at(File, "file"), false, none, { "%R/a.txt" }, none);
    // A File row whose item is a folder is opened like a file.
    add("B file row that is a folder", B, at(File, "folder"), false, none, { "%R/Trips" }, none);
    // Missing and relative files are left without a beep in a browse tab.
    add("B file missing", B, at(File, "missing"), false, none, none, none);
    add("B file relative", B, at(File, "relative"), false, none, none, none);
    add("B launch fails", B, at(File, "file"), false, beep, { "%R/a.txt" }, none, {}, true);

    // Browse tab, steps: the request and nothing local.
    add("B folder", B, at(Folder, "relative"), false, none, none, none,
        frameWith("ppath='Archive:Photos:Trips:';''''';3"));
    // A folder that exists locally is still browsed on the server; its "/" mark closes the path.
    add("B local folder still browsed", B, at(Folder, "folder"), false, none, none, none,
        frameWith("ppath='%R/Trips/';''''';3"));
    add("B disk", B, diskRow("Macintosh HD:", "1", RowPicture::Disk), false, none, none, none,
        frameWith("ppath='Macintosh HD:';''''';1"));
    add("B disk with folder picture", B, diskRow("media:", "1", Folder), false, none, none, none,
        frameWith("ppath='media:Backup:';''''';"));
    add("B up", B, parentRow("Archive:", "3"), false, none, none, none,
        frameWith("ppath='Archive:';''''';3"));
    add("B up to the disks", B, parentRow(QString(), "3"), false, none, none, none,
        frameWith("SELECT * FROM disks ORDER BY disk ASC;''''';getdisks"));
    // An alias row steps nowhere in a browse tab, though a search tab opens it.
    add("B alias: nothing", B, at(RowPicture::Alias, "file"), false, none, none, none);
    add("B NO RESULTS: nothing", B, noResultsRow(), false, none, none, none);

    // Any other tab kind does nothing at all.
    add("other kind", TabKind::Other, at(File, "file"), false, none, none, none);
}

void TestListActions::doubleClick()
{
    QFETCH(Case, c);
    const QString root = m_dir.path();
    std::optional<SelectedRow> row = c.row;
    // The row's "%R" is replaced before the action so the file service sees real paths; the
    // expectations get the same root below.
    if (row)
        row->path = with(row->path, root);
    // One flag fails both opening and revealing.
    m_files.openSucceeds = m_files.revealSucceeds = !c.launchFails;

    // A null row pointer stands for no selected row.
    const std::optional<QString> frame
        = results::doubleClickAction(c.kind, row ? &*row : nullptr, c.option, kTemplate);

    QCOMPARE(m_notes.events, c.events);
    QStringList opened, revealed;
    for (const QString &p : c.opened)
        opened << with(p, root);
    for (const QString &p : c.revealed)
        revealed << with(p, root);
    QCOMPARE(m_files.opened, opened);
    QCOMPARE(m_files.revealed, revealed);
    // No request compares as an empty string, matching Case's empty frame.
    QCOMPARE(frame.value_or(QString()), with(c.frame, root));
}

void TestListActions::localItemLookup()
{
    // The real file service, not the recording one.
    platform::LocalFiles real;
    const platform::LocalItem file = real.item(m_dir.filePath(QStringLiteral("a.txt")));
    QVERIFY(file.found && file.exists && !file.folder);
    // For a file, the shown folder is the cleaned folder that holds it.
    QCOMPARE(file.shownFolder(), QDir::cleanPath(m_dir.path()));
    const platform::LocalItem folder = real.item(m_dir.path() + QStringLiteral("/Trips/"));
    QVERIFY(folder.found && folder.exists && folder.folder);
    // For a folder, the trailing separator is dropped and the folder itself is shown.
    QCOMPARE(folder.shownFolder(), QDir::cleanPath(m_dir.filePath(QStringLiteral("Trips"))));
    // A relative path is never looked up against the working folder, even where it exists.
    const QString here = QDir::currentPath();
    // Restored on the next line, before any check can return early and leave the working folder
    // changed.
    QDir::setCurrent(m_dir.path());
    const platform::LocalItem relative = real.item(QStringLiteral("a.txt"));
    QDir::setCurrent(here);
    QVERIFY(!relative.found && !relative.exists);
    // An empty path finds nothing.
    QVERIFY(!real.item(QString()).found);
    // A missing absolute path does not exist.
    QVERIFY(!real.item(m_dir.filePath(QStringLiteral("gone"))).exists);
    // A last step "." or ".." and the root itself are folders the file system resolves.
    const platform::LocalItem dot = real.item(m_dir.filePath(QStringLiteral("Trips/.")));
    QVERIFY(dot.exists && dot.folder);
    QCOMPARE(dot.shownFolder(), QDir::cleanPath(m_dir.filePath(QStringLiteral("Trips"))));
    // Two leading separators still name the root, shown as "/".
    const platform::LocalItem root = real.item(QStringLiteral("//"));
    QVERIFY(root.exists && root.folder);
    QCOMPARE(root.shownFolder(), QStringLiteral("/"));
}

// The row's local item resolved for real against a folder that holds a link, and the file
// links the launcher is handed: the file opened, or the folder shown with the Option key.
void TestListActions::localItemResolvedOnce_data()
{
    QTest::addColumn<TabKind>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("events");
    const QStringList none;
    const QStringList beep { QStringLiteral("beep") };
    const TabKind S = TabKind::Search, B = TabKind::Browse;
    // Adds one row; "%R" in path and links is replaced by the resolved link folder in the test.
    const auto row = [](const char *name, TabKind kind, const char *path, const char *itemName,
                         bool option, const QStringList &links, const QStringList &events) {
        QTest::newRow(name) << kind << QString::fromUtf8(path) << QString::fromUtf8(itemName)
                            << option << links << events;
    };

    // "fs/lnk/.." is where the link leads back from: other, whatever the text says.
    row("lnk/.. in the path", S, "%R/fs/lnk/../", "target.txt", false,
        { "file://%R/other/target.txt" }, none);
    // With Option the folder shown is other, not fs.
    row("lnk/.. in the path, option", S, "%R/fs/lnk/../", "target.txt", true, { "file://%R/other" },
        none);
    // The ".." may sit in the name instead of the path, with the same result.
    row("../ in the name", S, "%R/fs/lnk/", "../target.txt", false,
        { "file://%R/other/target.txt" }, none);
    row("../ in the name, option", S, "%R/fs/lnk/", "../target.txt", true, { "file://%R/other" },
        none);
    row("only where the path leads", S, "%R/fs/lnk/../", "only-in-other.txt", false,
        { "file://%R/other/only-in-other.txt" }, none);
    // only-in-fs.txt exists where the text points but not where the link leads, so it counts as
    // missing and beeps.
    row("only where the text leads: missing", S, "%R/fs/lnk/../", "only-in-fs.txt", false, none,
        beep);
    row("only where the text leads, option", S, "%R/fs/lnk/../", "only-in-fs.txt", true, none,
        none);
    // A name of ".." makes the item the folder it leads to, which is other.
    row(".. as the name: the folder it leads to", S, "%R/fs/lnk/", "..", true,
        { "file://%R/other" }, none);
    row("B lnk/.. in the path", B, "%R/fs/lnk/../", "target.txt", false,
        { "file://%R/other/target.txt" }, none);
    row("B lnk/.. in the path, option", B, "%R/fs/lnk/../", "target.txt", true,
        { "file://%R/other" }, none);

    // Paths without links or "..": as they always opened.
    row("plain", S, "%R/fs/", "target.txt", false, { "file://%R/fs/target.txt" }, none);
    row("plain, option", S, "%R/fs/", "target.txt", true, { "file://%R/fs" }, none);
    // fs/ as the name is a folder; its closing separator is not kept in the link.
    row("folder with a closing separator, option", S, "%R/", "fs/", true, { "file://%R/fs" }, none);
    // A closing separator after a file name makes it missing.
    row("file with a closing separator: missing", S, "%R/fs/", "target.txt/", false, none, beep);
    row("plain missing", S, "%R/fs/", "gone.txt", false, none, beep);

    // A picture built into the program is no local file: no item found.
    row("resource", S, ":/pictures/", "176.png", false, none, beep);
    row("resource, option", S, ":/pictures/", "176.png", true, none, none);
    // Resource rows beep or stay silent exactly as relative rows do in doubleClick: a beep in a
    // search tab without Option, and in a browse tab with it.
    row("B resource", B, ":/pictures/", "176.png", false, none, none);
    row("B resource, option", B, ":/pictures/", "176.png", true, none, beep);
}

void TestListActions::localItemResolvedOnce()
{
    QFETCH(TabKind, kind);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, option);
    QFETCH(QStringList, links);
    QFETCH(QStringList, events);
    // The resource exists through Qt's file access, so refusing it below is not a missing file.
    QVERIFY(QFile::exists(QStringLiteral(":/pictures/176.png")));

    // The real lookup and launch; only the desktop's launcher is replaced.
    FileLinkRecorder launcher;
    // Each file link opened through QDesktopServices reaches launcher.open instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &launcher, "open");
    platform::setLocalFiles(nullptr);
    // Runs when the function returns, also after a failed check, so the next row starts with the
    // recording service and no handler.
    const auto restore = qScopeGuard([this] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        platform::setLocalFiles(&m_files);
    });

    // Canonical, so the root holds no link itself and matches the resolved paths in the expected
    // links.
    const QString root = QFileInfo(m_links.path()).canonicalFilePath();
    SelectedRow row;
    row.picture = RowPicture::File;
    row.mark = QStringLiteral("/");
    row.path = with(path, root);
    row.name = row.fullName = name;
    results::doubleClickAction(kind, &row, option, kTemplate);

    QCOMPARE(m_notes.events, events);
    // Fills the resolved root into the expected links.
    for (QString &link : links)
        link = with(link, root);
    QCOMPARE(launcher.links, links);
}

// Window tests.

results::ResultModel *TestListActions::show(tablistbox *list, const QByteArray &records)
{
    // The rows as the filler makes them, shown at once.
    const TabKind kind = list->resultKind();
    results::ResultModel *model = list->resultModel();
    model->startResult(records, kind);
    if (const auto parent = results::parentRowOf(records, kind))
        model->appendParentRow(parent->path, parent->diskId);
    model->appendRows(results::rowsFromRecords(records, kind));
    // Enabled so the double clicks and selection reach the list.
    list->setEnabled(true);
    return model;
}

void TestListActions::doubleClickRow(tablistbox *list, int row, Qt::KeyboardModifiers modifiers)
{
    // Selected first, since the actions read the selected row: contextualMenu shows nothing
    // happens with none selected.
    list->selectRow(row);
    const QPoint at = list->visualRect(list->model()->index(row, results::NameColumn)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, modifiers, at);
}

// One record as the result XML carries it: ppath, name, item type (0 for a file, 1 for a folder
// here), the disk field starting with diskId, and vis. A vis of "quil-disk" makes a disk row, as
// browseStepsFromTheList shows.
static QByteArray record(
    const char *ppath, const char *name, int itype, const char *vis, const char *diskId = "7")
{
    return QByteArrayLiteral("<record ppath=\"") + ppath + "\" name=\"" + name + "\" itype=\""
        + QByteArray::number(itype) + "\" disk=\"" + diskId
        + "::/:::::/::1::/::2::/::Disk text::/::hd::/::Disk"
        + "\" size=\"10\" dcr=\"0\" dmd=\"0\" vis=\"" + vis + "\" mt=\"\" mc=\"\"/>";
}

void TestListActions::browseStepsFromTheList()
{
    mainWind *w = openWindow();
    // A database entry with "home" as its data; it is made current so the new browse tab uses it.
    auto *db = new QTreeWidgetItem(w->datasList(), { QStringLiteral("Home"), QString() });
    db->setData(0, Qt::UserRole, QStringLiteral("home"));
    w->datasList()->setCurrentItem(db);
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("Home"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    // tmpField(1) is the list of the tab just added.
    tablistbox *list = w->tmpField(1);
    // The frame queued when the tab opened, which the step up from a disk's top returns to.
    const QString firstFrame = gfs::hladaneSQLfrazy.value(0);
    // The list keeps its frame with the placeholder in place of the query; head and tabId are the
    // parts on either side of it.
    const QString kept = list->zapamatajma;
    QVERIFY(kept.contains(quillink::kBrowsePlaceholder));
    gfs::hladaneSQLfrazy.clear();
    const QString head = kept.left(kept.indexOf(quillink::kBrowsePlaceholder));
    const QString tabId = kept.mid(head.size() + quillink::kBrowsePlaceholder.size());
    // The frame a step should queue: head, query and tab id, joined by the field separator.
    const auto frame = [&](const QString &query) {
        return head + QStringLiteral("]':'[") + query + QStringLiteral("]':'[") + tabId;
    };

    // The connection objects have gone (the cycle ended): a step makes new ones and pings.
    delete gfs::mojTCPsocketx.data();
    delete gfs::mojPingTimer.data();
    QVERIFY(gfs::mojTCPsocketx.isNull());

    // A disk listing has no parent row, so the disk is row 0.
    show(list, record("Macintosh HD:", "Macintosh HD", 0, "quil-disk"));
    doubleClickRow(list, 0);
    QCOMPARE(gfs::hladaneSQLfrazy, { frame("ppath='Macintosh HD:';''''';7") });
    QVERIFY(gfs::mojTCPsocketx);
    // The step does more than queue: it made new connection objects, and the ping connects.
    QTRY_VERIFY(gfs::mojTCPsocketx->isConnected()); // the ping connects

    // A folder listing under the disk gets the parent row first, so the folder is row 1.
    show(list, record("Macintosh HD:", "Bob's stuff", 1, "1"));
    // The apostrophe is doubled inside the quoted path.
    doubleClickRow(list, 1);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    QCOMPARE(gfs::hladaneSQLfrazy.at(1), frame("ppath='Macintosh HD:Bob''s stuff:';''''';7"));

    doubleClickRow(list, 0); // the parent row of a disk's top: back to the disk list
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 3);
    // The steps did not overwrite the kept frame.
    QCOMPARE(gfs::hladaneSQLfrazy.at(2), firstFrame);
    QCOMPARE(list->zapamatajma, kept);

    // With the Option key held nothing is asked of the server.
    doubleClickRow(list, 1, Qt::AltModifier);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 3);
    QCOMPARE(m_notes.events, { QStringLiteral("beep") }); // a catalog path is no local path
}

void TestListActions::kindComesFromTheListAfterEarlierTabClosed()
{
    mainWind *w = openWindow();
    w->searchField()->setText(QStringLiteral("one"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("one"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("b"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("two"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    // Taken before the first tab is removed. The QPointers follow the lists, whose positions shift
    // afterwards, so each list's kind must come from the list itself.
    QPointer<tablistbox> browse = w->tmpField(2);
    QPointer<tablistbox> search = w->tmpField(3);
    w->CustomTabPanelTabs1()->removeTab(0);
    // Drops the frames queued when the tabs were opened.
    gfs::hladaneSQLfrazy.clear();

    // Browse list: the parent row comes first, so the folder is row 1.
    show(browse, record("Macintosh HD:", "Docs", 1, "1"));
    doubleClickRow(browse, 1);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
    QVERIFY(gfs::hladaneSQLfrazy.at(0).contains(QStringLiteral("ppath='Macintosh HD:Docs:'")));

    show(search, record("Macintosh HD:", "Docs", 1, "1"));
    doubleClickRow(search, 0);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1); // a search row asks nothing of the server
    QCOMPARE(m_notes.events, { QStringLiteral("beep") }); // and its catalog path is not here

    QMenu menu;
    // The search list's menu is built; the browse list gets none and no items.
    QVERIFY(w->tmpField_ConstructContextualMenu(search, &menu, 0, 0));
    QMenu none;
    QVERIFY(!w->tmpField_ConstructContextualMenu(browse, &none, 0, 0));
    QVERIFY(none.actions().isEmpty());
}

void TestListActions::optionDoubleClickInSearchList()
{
    mainWind *w = openWindow();
    w->searchField()->setText(QStringLiteral("a"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("a"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    tablistbox *list = w->tmpField(1);
    // Records under the real test folder: a file (item type 0) and a folder (1).
    const QByteArray dir = m_dir.path().toUtf8() + '/';
    show(list, record(dir.constData(), "a.txt", 0, "1") + record(dir.constData(), "Trips", 1, "1"));

    // Plain on the file opens it, Option on the file reveals its folder, Option on the folder
    // reveals the folder itself, plain on the folder does nothing.
    doubleClickRow(list, 0);
    doubleClickRow(list, 0, Qt::AltModifier);
    doubleClickRow(list, 1, Qt::AltModifier);
    doubleClickRow(list, 1); // a folder is not opened
    const QString root = QDir::cleanPath(m_dir.path());
    QCOMPARE(m_files.opened, { root + QStringLiteral("/a.txt") });
    QCOMPARE(m_files.revealed, QStringList({ root, root + QStringLiteral("/Trips") }));
    QVERIFY(m_notes.events.isEmpty());
}

void TestListActions::browseFailureReported()
{
    mainWind *w = openWindow();
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("b"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    tablistbox *list = w->tmpField(1);
    gfs::hladaneSQLfrazy.clear();
    // A disk identifier that holds the frame separator would shift the request's fields.
    show(list, record("Macintosh HD:", "x", 1, "1", "7]':'[y"));
    // Row 1, after the parent row.
    doubleClickRow(list, 1);
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    // Refused: nothing queued, a beep, then one message.
    QCOMPARE(m_notes.events,
        QStringList(
            { QStringLiteral("beep"), QStringLiteral("message:listWin.resultsList.doubleclick") }));
}

void TestListActions::contextualMenu()
{
    mainWind *w = openWindow();
    // Made current only just before the choice that should name it.
    auto *db = new QTreeWidgetItem(w->datasList(), { QStringLiteral("Office"), QString() });
    db->setData(0, Qt::UserRole, QStringLiteral("office"));
    w->searchField()->setText(QStringLiteral("tom"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("tom"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    tablistbox *list = w->tmpField(1);
    // Row 0 is the folder "Tom & Jerry:full", row 1 a file.
    show(list, record("/home/", "Tom & Jerry:full", 1, "1") + record("/home/", "x", 0, "1"));

    QMenu menu;
    // One item is offered at this position.
    QVERIFY(w->tmpField_ConstructContextualMenu(list, &menu, 5, 5));
    QCOMPARE(menu.actions().size(), 1);
    QAction *item = menu.actions().first();
    QCOMPARE(item->text(), QStringLiteral("Show item in new Browser tab"));

    // Without a selected row nothing opens; another item's text does nothing.
    QVERIFY(!w->tmpField_ContextualMenuAction(list, item));
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    list->selectRow(0);
    QAction other(QStringLiteral("Other"));
    QVERIFY(!w->tmpField_ContextualMenuAction(list, &other));
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);

    gfs::hladaneSQLfrazy.clear();
    w->datasList()->setCurrentItem(db);
    // Returns false here as well, yet the tab opens.
    QVERIFY(!w->tmpField_ContextualMenuAction(list, item));
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
    platform::CustomTab *tab = w->CustomTabPanelTabs1()->tabs().at(1);
    QCOMPARE(tab->ttype, QStringLiteral("browse"));
    QCOMPARE(tab->caption, QStringLiteral("Tom & Jerry")); // the display name
    QCOMPARE(tab->icon, pictures::iconbrowsepic());
    // Qt tab text takes "&&" for a literal ampersand, so the caption appears escaped on the bar.
    QCOMPARE(w->CustomTabPanelTabs1()->tabBar()->tabText(1), QStringLiteral("Tom && Jerry"));
    QCOMPARE(w->tmpField(2)->lbttype, QStringLiteral("browse"));
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
    // The new tab asks for the disk list of the current database.
    QVERIFY(gfs::hladaneSQLfrazy.at(0).contains(QStringLiteral(
        "]':'[office]':'[SELECT * FROM disks ORDER BY disk ASC;''''';getdisks]':'[")));

    // Chosen again with no database selected: one more tab, asking with an empty database.
    w->datasList()->clearSelection();
    // With no database selected, the database field of the request is empty.
    w->tmpField_ContextualMenuAction(list, item);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 3);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    QVERIFY(gfs::hladaneSQLfrazy.at(1).contains(QStringLiteral("]':'[]':'[SELECT * FROM disks")));

    // In the SQL mode a field holding the frame separator opens no tab: the tab id would
    // carry it and shift the request's fields.
    w->sOptionc()->setPicture(pictures::searchsqlcopy());
    w->searchField()->setText(QStringLiteral("name='a]':'[b'"));
    // Cleared so the count below is for this choice alone.
    m_notes.clear();
    w->tmpField_ContextualMenuAction(list, item);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 3);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    QCOMPARE(m_notes.messages.size(), 1);
}

// A secondary click as the user makes it: the search list's menu offers its one item and
// choosing it opens the browse tab; the browse list shows no menu.
void TestListActions::secondaryClick()
{
    mainWind *w = openWindow();
    w->searchField()->setText(QStringLiteral("x"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("x"), pictures::iconsearchpic(), true, QStringLiteral("search"));
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("b"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    tablistbox *search = w->tmpField(1);
    tablistbox *browse = w->tmpField(2);
    show(search, record("/home/", "Docs", 1, "1"));
    show(browse, record("Macintosh HD:", "Docs", 1, "1"));

    QStringList offered;
    const auto clickAt = [&](tablistbox *list, bool choose) {
        offered.clear();
        // Runs inside the menu's own event loop once it is open. It collects the offered texts,
        // then Down and Return choose the first item, or Escape closes the menu.
        QTimer::singleShot(0, this, [&, choose] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // No menu open: the click on the browse list, where the timer runs in processEvents
            // below.
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                offered << a->text();
            if (choose)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, choose ? Qt::Key_Return : Qt::Key_Escape);
        });
        list->selectRow(0);
        const QPoint at = list->visualRect(list->model()->index(0, results::NameColumn)).center();
        // Sent to the viewport, where a mouse secondary click would arrive.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QCoreApplication::processEvents(); // the timer, when no menu ran it
    };

    clickAt(browse, true);
    // The browse list opened no menu, and the tab count is unchanged.
    QVERIFY(offered.isEmpty());
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);

    clickAt(search, true);
    QCOMPARE(offered, { QStringLiteral("Show item in new Browser tab") });
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 3);
    // The new browse tab is named after the chosen row.
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(2)->caption, QStringLiteral("Docs"));
}

QTEST_MAIN(TestListActions)
#include "tst_listactions.moc"
