// The search bar's pure logic: the search phrase for every mode and case, the database
// selection, the rebuild of the databases list, and the splitter's drag steps.
#include "mainwindow/databaseslist.h"
#include "mainwindow/searchphrase.h"
#include "mainwindow/splitter.h"
#include "resources/pictures.h"

#include <QtTest>

using searchphrase::Mode;
using Rows = QList<databaseslist::Row>;
// Registering the row list and the bounds as metatypes lets QTest::addColumn and QFETCH carry them
// as data columns below.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(splitter::Bounds)

class TestSearchBarLogic : public QObject
{
    Q_OBJECT
private slots:
    // Each slot with a _data partner runs once per row that partner adds, while zone and
    // limitStepKeepsThePanelInside run once.
    void modes_data();
    void modes();
    void phrase_data();
    void phrase();
    void frameSeparator_data();
    void frameSeparator();
    void joinTicked_data();
    void joinTicked();
    void rebuild_data();
    void rebuild();
    void zone();
    void dragSteps_data();
    void dragSteps();
    void limitStepKeepsThePanelInside();
};

// Maps each button picture to the mode modeOf must report; the mode travels as an int and is
// compared as an int in modes().
void TestSearchBarLogic::modes_data()
{
    QTest::addColumn<const QPixmap *>("picture");
    QTest::addColumn<int>("mode");
    QTest::newRow("basic hover") << pictures::searchbasic() << int(Mode::Basic);
    // Both the hover and the resting picture of the basic button give Basic, while each other
    // button is checked with one picture.
    QTest::newRow("basic resting") << pictures::searchbasiccopy() << int(Mode::Basic);
    QTest::newRow("files") << pictures::searchfilescopy() << int(Mode::FilesOnly);
    QTest::newRow("folders") << pictures::searchdirs() << int(Mode::FoldersOnly);
    QTest::newRow("sql") << pictures::searchsqlcopy() << int(Mode::Sql);
    // A picture that belongs to no search button and a null pointer both give None.
    QTest::newRow("other picture") << pictures::casesens() << int(Mode::None);
    QTest::newRow("none") << static_cast<const QPixmap *>(nullptr) << int(Mode::None);
}

void TestSearchBarLogic::modes()
{
    QFETCH(const QPixmap *, picture);
    QFETCH(int, mode);
    QCOMPARE(int(searchphrase::modeOf(picture)), mode);
    // The case button: only the two case-insensitive pictures count as such.
    QVERIFY(searchphrase::caseInsensitive(pictures::casenosens()));
    QVERIFY(searchphrase::caseInsensitive(pictures::casenosenscopy()));
    // The case-sensitive picture and an unrelated picture must both read as not case-insensitive;
    // these four checks repeat on every row because they do not use the fetched data.
    QVERIFY(!searchphrase::caseInsensitive(pictures::casesenscopy()));
    QVERIFY(!searchphrase::caseInsensitive(pictures::sqlhelp()));
}

// Each row gives the mode, the case flag and the typed text, then the query phrase and the text
// left in the search field that build must return.
void TestSearchBarLogic::phrase_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("insensitive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("field");
    // Modes are stored as ints and cast back with Mode(mode) in phrase().
    const int basic = int(Mode::Basic), files = int(Mode::FilesOnly),
              folders = int(Mode::FoldersOnly), sql = int(Mode::Sql);
    // Empty text still yields the pattern '%%'; an insensitive search wraps the column in lower(),
    // and basic mode adds no itype condition.
    QTest::newRow("empty, basic") << basic << true << ""
                                  << "lower(name) LIKE '%%'"
                                  << "";
    // Folders add itype=1, and files in the next rows add itype 0 or 2; a sensitive search leaves
    // name unwrapped.
    QTest::newRow("empty, folders, sensitive") << folders << false << ""
                                               << "name LIKE '%%' AND itype=1"
                                               << "";
    // The typed % appears in the phrase as the marker shown rather than as a bare LIKE wildcard,
    // while the field keeps the plain %; insensitive search lowers the text in both.
    QTest::newRow("files, insensitive lowers the field")
        << files << true << "Ab%C"
        << "lower(name) LIKE '%ab::/PE/::c%' AND (itype=0 OR itype=2)"
        << "ab%c";
    QTest::newRow("files, sensitive keeps capitals")
        << files << false << "Ab%C"
        << "name LIKE '%Ab::/PE/::C%' AND (itype=0 OR itype=2)"
        << "Ab%C";
    // The apostrophe and the double quote each get their own marker in the phrase, and the field
    // keeps them as typed.
    QTest::newRow("apostrophes and quotes") << basic << false << "Bob's \"x\""
                                            << "name LIKE '%Bob::/AP/::s ::/UV/::x::/UV/::%'"
                                            << "Bob's \"x\"";
    // Lowering covers letters beyond ASCII: É becomes é and Č becomes č in both the phrase and the
    // field.
    QTest::newRow("letters outside ASCII lowered") << basic << true << "ÉCOLE Čuč"
                                                   << "lower(name) LIKE '%école čuč%'"
                                                   << "école čuč";
    // In SQL mode the text is the phrase, untouched even with the insensitive flag set: no lower()
    // and no markers.
    QTest::newRow("sql unchanged") << sql << true << "Name LIKE '%A%' AND size>0"
                                   << "Name LIKE '%A%' AND size>0"
                                   << "Name LIKE '%A%' AND size>0";
    // With no mode the phrase is empty, and the field keeps the text unlowered despite the
    // insensitive flag.
    QTest::newRow("no mode") << int(Mode::None) << true << "Text"
                             << ""
                             << "Text";
}

void TestSearchBarLogic::phrase()
{
    QFETCH(int, mode);
    QFETCH(bool, insensitive);
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    QFETCH(QString, field);
    // build returns both strings in one Phrase, and each is checked against its own column.
    const searchphrase::Phrase built = searchphrase::build(Mode(mode), insensitive, text);
    QCOMPARE(built.phrase, phrase);
    QCOMPARE(built.fieldText, field);
}

// Text holding the sequence ]':'[ must be refused in SQL mode or with Spotlight on.
void TestSearchBarLogic::frameSeparator_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("spotlight");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    const QString bad = QStringLiteral("name=']':'['");
    QTest::newRow("sql text") << int(Mode::Sql) << false << bad << true;
    QTest::newRow("spotlight text") << int(Mode::Basic) << true << bad << true;
    // A basic name search without Spotlight accepts the same text, because build replaces its
    // apostrophes.
    QTest::newRow("name search escapes it") << int(Mode::Basic) << false << bad << false;
    // With ]':' but no following [ the SQL text is accepted even with Spotlight on.
    QTest::newRow("sql without it") << int(Mode::Sql) << true << "name=']':'x'" << false;
}

void TestSearchBarLogic::frameSeparator()
{
    QFETCH(int, mode);
    QFETCH(bool, spotlight);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QCOMPARE(searchphrase::carriesFrameSeparator(Mode(mode), spotlight, text), refused);
    // For accepted non-SQL text, the built phrase must no longer hold the sequence; SQL is skipped
    // because its phrase is the text itself.
    if (!refused && mode != int(Mode::Sql))
        QVERIFY(!searchphrase::build(Mode(mode), false, text).phrase.contains("]':'["));
}

// Rows are name, id, ticked; joinTicked joins the ids of ticked rows with :: and gives an empty
// string when none are ticked.
void TestSearchBarLogic::joinTicked_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("joined");
    QTest::newRow("none ticked") << Rows { { "A", "/a", false }, { "B", "/b", false } } << "";
    QTest::newRow("empty list") << Rows {} << "";
    QTest::newRow("one") << Rows { { "A", "/a", false }, { "B", "/b", true } } << "/b";
    // /z before /a shows the order comes from the rows, not from sorting; B is left out because it
    // is unticked.
    QTest::newRow("several, in row order") << Rows { { "A", "/z", true }, { "B", "/b", false },
        { "C", "/a", true }, { "D", "/d", true } }
                                           << "/z::/a::/d";
}

void TestSearchBarLogic::joinTicked()
{
    QFETCH(Rows, rows);
    QFETCH(QString, joined);
    QCOMPARE(databaseslist::joinTicked(rows), joined);
}

// before is the list already shown, names and ids are parallel lists for the new build, and after
// holds the expected rows.
void TestSearchBarLogic::rebuild_data()
{
    QTest::addColumn<Rows>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<Rows>("after");
    const QStringList names { "office", "Home", "media" };
    const QStringList ids { "/o", "/h", "/m" };
    // Sorting ignores letter case: Home, media, office, whatever order the names arrive in.
    QTest::newRow("first fill: all ticked, sorted by name")
        << Rows {} << names << ids
        << Rows { { "Home", "/h", true }, { "media", "/m", true }, { "office", "/o", true } };
    // The id /a was never seen, so Archive arrives unticked, while the other rows copy their old
    // ticks.
    QTest::newRow("ticks follow ids; new ones come unticked")
        << Rows { { "Home", "/h", true }, { "media", "/m", false }, { "office", "/o", true } }
        << (names + QStringList { "Archive" }) << (ids + QStringList { "/a" })
        << Rows { { "Archive", "/a", false }, { "Home", "/h", true }, { "media", "/m", false },
               { "office", "/o", true } };
    // When no remembered row is ticked, every row comes back ticked, as on a first fill.
    QTest::newRow("all unticked: all ticked again")
        << Rows { { "Home", "/h", false }, { "office", "/o", false } } << names << ids
        << Rows { { "Home", "/h", true }, { "media", "/m", true }, { "office", "/o", true } };
    // Ticks follow ids, not names: Start takes the tick of /h, and media under the new id /m2
    // starts unticked; media sorting before Start confirms the order is not by character code.
    QTest::newRow("renamed keeps its tick, changed id loses it")
        << Rows { { "Home", "/h", true }, { "media", "/m", true }, { "office", "/o", false } }
        << QStringList { "Start", "media" } << QStringList { "/h", "/m2" }
        << Rows { { "media", "/m2", false }, { "Start", "/h", true } };
    // The blank id is dropped, so only the unticked office is remembered, which gives the same
    // all-ticked result as the all-unticked row.
    QTest::newRow("blank id not remembered")
        << Rows { { "Home", " ", true }, { "office", "/o", false } } << names << ids
        << Rows { { "Home", "/h", true }, { "media", "/m", true }, { "office", "/o", true } };
    // An empty list of names and ids gives no rows, whatever was ticked before.
    QTest::newRow("empty list") << Rows { { "Home", "/h", true } } << QStringList {}
                                << QStringList {} << Rows {};
}

void TestSearchBarLogic::rebuild()
{
    QFETCH(Rows, before);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);
    QFETCH(Rows, after);
    const Rows rows = databaseslist::rebuild(names, ids, databaseslist::rememberedTicks(before));
    QCOMPARE(rows.size(), after.size());
    // The sizes are compared first so this loop cannot index past the end of after.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).name, after.at(i).name);
        QCOMPARE(rows.at(i).id, after.at(i).id);
        QCOMPARE(rows.at(i).ticked, after.at(i).ticked);
    }
}

// The designed layout of the controls the splitter moves.
static splitter::Bounds designed()
{
    // List, tab bar, panel, then the mark's left edge: the list ends at 20+145=165, the panel
    // spans 177 to 777, and the mark at 169 sits 8 left of the panel.
    return { QRect(20, 111, 145, 419), QRect(177, 84, 600, 27), QRect(177, 111, 600, 419), 169 };
}

// The zone is the gap between list and panel at panel height: x from 166 to 176, y from 112 to
// 529, and each false case lies one pixel past one of those edges.
void TestSearchBarLogic::zone()
{
    const splitter::Bounds b = designed();
    QVERIFY(splitter::inZone(b, { 166, 112 }));
    QVERIFY(splitter::inZone(b, { 176, 529 }));
    QVERIFY(!splitter::inZone(b, { 165, 300 }));
    QVERIFY(!splitter::inZone(b, { 177, 300 }));
    QVERIFY(!splitter::inZone(b, { 170, 111 }));
    QVERIFY(!splitter::inZone(b, { 170, 530 }));
}

void TestSearchBarLogic::dragSteps_data()
{
    QTest::addColumn<QList<int>>("xs"); // the press, then the drag events
    // end is the bounds after the last event, and stopped tells whether the stop flag was set.
    QTest::addColumn<splitter::Bounds>("end");
    QTest::addColumn<bool>("stopped");
    // A move of +80 from the press at 170 widens the list to 145+80=225, moves panel and tab bar
    // to 257 with width 520 so their right edge stays 777, and moves the mark to 249.
    QTest::newRow("170 to 250") << QList<int> { 170, 250 }
                                << splitter::Bounds { QRect(20, 111, 225, 419),
                                       QRect(257, 84, 520, 27), QRect(257, 111, 520, 419), 249 }
                                << false;
    // A move of −10 is still a free step: list 135, panel at 167 with width 610.
    QTest::newRow("170 to 160: a free step")
        << QList<int> { 170, 160 }
        << splitter::Bounds { QRect(20, 111, 135, 419), QRect(167, 84, 610, 27),
               QRect(167, 111, 610, 419), 159 }
        << false;
    // The move on to 150 is the limit step: it sets stop and returns list, panel left and mark to
    // the designed 145, 177 and 169, with panel and tab bar one pixel narrower at 599.
    QTest::newRow("170 to 160, then the limit step")
        << QList<int> { 170, 160, 150 }
        << splitter::Bounds { QRect(20, 111, 145, 419), QRect(177, 84, 599, 27),
               QRect(177, 111, 599, 419), 169 }
        << true;
    // Once stopped, a further move to 400 changes nothing.
    QTest::newRow("after a stop nothing moves")
        << QList<int> { 170, 160, 150, 400 }
        << splitter::Bounds { QRect(20, 111, 145, 419), QRect(177, 84, 599, 27),
               QRect(177, 111, 599, 419), 169 }
        << true;
    // The tab bar keeps its last width.
    QTest::newRow("panel narrower than 300: widened, left edge kept")
        << QList<int> { 170, 480, 480 }
        << splitter::Bounds { QRect(20, 111, 455, 419), QRect(487, 84, 290, 27),
               QRect(487, 111, 300, 419), 479 }
        << true;
    // Far to the right: the pointer is held where the panel's left edge is 300 from the
    // window's right edge; the limit step then widens the panel to the window's edge.
    QTest::newRow("far right stays inside the window")
        << QList<int> { 170, 5000, 6000 }
        << splitter::Bounds { QRect(20, 111, 468, 419), QRect(500, 84, 277, 27),
               QRect(500, 111, 300, 419), 492 }
        << true;
    // Far left also ends in the limit step, with the designed list width and panel and tab bar 599
    // wide, as in the row that steps from 160 to 150.
    QTest::newRow("far left") << QList<int> { 170, -3000, -3000 }
                              << splitter::Bounds { QRect(20, 111, 145, 419),
                                     QRect(177, 84, 599, 27), QRect(177, 111, 599, 419), 169 }
                              << true;
}

// Each row grabs at xs.first() and then feeds every later x through dragStep in an 800-pixel
// window, reusing the one Grab taken from the designed bounds.
void TestSearchBarLogic::dragSteps()
{
    QFETCH(QList<int>, xs);
    QFETCH(splitter::Bounds, end);
    QFETCH(bool, stopped);
    splitter::Bounds b = designed();
    const splitter::Grab grab = splitter::grab(b, xs.first());
    // The grab records 165, the list's left plus its width, and 777, the panel's left plus its
    // width.
    QCOMPARE(grab.pamataj, 165);
    QCOMPARE(grab.spodokHv, 777);
    // stop starts false and goes in by pointer so dragStep can set it, and later steps must then
    // leave the bounds as they are.
    bool stop = false;
    for (qsizetype i = 1; i < xs.size(); ++i) {
        // Each step starts from the bounds the step before returned, and 800 is the window width.
        b = splitter::dragStep(b, grab, xs.at(i), 800, &stop);
        // Inside the window after every step.
        QVERIFY(b.panel.left() >= 0 && b.panel.left() + b.panel.width() <= 800);
    }
    QCOMPARE(b.list, end.list);
    QCOMPARE(b.tabBar, end.tabBar);
    QCOMPARE(b.panel, end.panel);
    QCOMPARE(b.markLeft, end.markLeft);
    QCOMPARE(stop, stopped);
}

// A window narrowed after the gap was moved far right leaves a narrow panel; the limit
// step's 300 would carry it past the window's edge, so it ends between list and edge.
void TestSearchBarLogic::limitStepKeepsThePanelInside()
{
    // In a 600-pixel window the panel is at 476 and only 100 wide, so widening it to 300 in place
    // would reach 776.
    splitter::Bounds b { QRect(20, 111, 444, 419), QRect(476, 84, 100, 27),
        QRect(476, 111, 100, 419), 468 };
    const splitter::Grab grab = splitter::grab(b, 470);
    bool stop = false;
    // The first move after the grab at 470 is already the limit step: stop is set, yet panel, tab
    // bar and mark stay where they were.
    b = splitter::dragStep(b, grab, 480, 600, &stop);
    QVERIFY(stop);
    QCOMPARE(b.panel, QRect(476, 111, 100, 419));
    QCOMPARE(b.tabBar, QRect(476, 84, 100, 27));
    QCOMPARE(b.markLeft, 468);
    // Room enough: the panel gets its 300 by moving left, the tab bar and the mark with it.
    b = { QRect(20, 111, 145, 419), QRect(350, 84, 100, 27), QRect(350, 111, 100, 419), 342 };
    stop = false;
    // The panel spans 350 to 450 in a 600 window, so to get 300 its left moves to 600−300=300, and
    // the mark follows to 292, 8 left of it.
    b = splitter::dragStep(b, splitter::grab(b, 170), 180, 600, &stop);
    QCOMPARE(b.panel, QRect(300, 111, 300, 419));
    QCOMPARE(b.tabBar.left(), 300);
    QCOMPARE(b.markLeft, 292);
}

QTEST_MAIN(TestSearchBarLogic)
#include "tst_searchbar_logic.moc"
