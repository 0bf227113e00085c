// What a connection is owed: what each arriving message crosses off, which pongs are late,
// the cycles under way, the ping the watchdog times, and whether the user waits for a cycle.
#include "link/owedanswers.h"

#include <QtTest>

using Kind = OwedAnswers::Kind;

// Both tests feed a fresh ledger a script of steps through run() and then compare what the ledger
// reports.
class tst_owedanswers : public QObject
{
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void waitedCycles_data();
    void waitedCycles();
};

// Runs the steps on the ledger; returns one character per arrival: '1' crossed off, 'w' crossed
// off what a waited cycle owed, '0' nothing crossed off. Empty, with a failure, on a bad step.
static QString run(OwedAnswers &ledger, const QStringList &steps)
{
    QString got;
    // Records one character per arrival from crossOff's return value and the waited flag it sets:
    // true with waited set gives 'w', true alone '1', false '0'.
    const auto crossOff = [&ledger, &got](Kind kind, const QString &tab) {
        bool waited = false;
        got += ledger.crossOff(kind, tab, &waited) ? (waited ? 'w' : '1') : '0';
    };
    for (const QString &step : steps) {
        // A step splits at its first colon: "request:A" gives verb "request" and tab "A",
        // "result:" an empty tab, and "ping", with no colon, an empty tab too; everything after
        // the first colon stays in the tab, colons included.
        QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString tab = step.section(QLatin1Char(':'), 1);
        // A trailing '!' on the verb marks a frame written for a waited cycle and is cut off, so
        // "request!:A" is verb "request", tab "A", waited true.
        const bool waited = verb.endsWith(QLatin1Char('!'));
        verb.chop(waited ? 1 : 0);
        // Written frames add what is owed: ping and getlist are owed with no tab, a request for
        // its own tab.
        if (verb == QLatin1String("ping"))
            ledger.expect(Kind::Pong, QString(), waited);
        else if (verb == QLatin1String("getlist"))
            ledger.expect(Kind::DatabaseList, QString(), waited);
        else if (verb == QLatin1String("request"))
            ledger.expect(Kind::Result, tab, waited);
        else if (verb == QLatin1String("late"))
            ledger.markPongsLate();
        else if (verb == QLatin1String("pong"))
            crossOff(Kind::Pong, QString());
        else if (verb == QLatin1String("list"))
            crossOff(Kind::DatabaseList, QString());
        else if (verb == QLatin1String("result"))
            crossOff(Kind::Result, tab);
        else
            qFatal("bad step %s", qPrintable(step));
    }
    return got;
}

void tst_owedanswers::script_data()
{
    // Steps: written frames "ping", "getlist", "request:TAB"; arriving answers "pong", "list",
    // "result:TAB"; "late" for the watchdog's report. crossed: one digit per arrival.
    // watched: the place among the written frames (from 1) of the ping timed; 0 for none.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("crossed");
    QTest::addColumn<int>("owed");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<int>("late");
    QTest::addColumn<int>("watched");

    // Each of the three answers crosses off what its frame left owed: "111", nothing owed, no
    // cycle, no late pong, no ping watched.
    QTest::newRow("a whole cycle")
        << QStringList { "ping", "pong", "getlist", "list", "request:A", "result:A" } << "111" << 0
        << 0 << 0 << 0;
    // The second pong finds no ping owed and crosses off nothing: "10".
    QTest::newRow("a second pong for one ping")
        << QStringList { "ping", "pong", "pong" } << "10" << 0 << 0 << 0 << 0;
    // The first list crosses off the getlist, the second nothing; the request stays owed but is
    // counted in owed, not in cycles.
    QTest::newRow("a second list for one getlist")
        << QStringList { "getlist", "request:A", "list", "list" } << "10" << 1 << 0 << 0 << 0;
    // The repeated result for A finds A already crossed off; B's request stays owed.
    QTest::newRow("a result repeated")
        << QStringList { "request:A", "request:B", "result:A", "result:A" } << "10" << 1 << 0 << 0
        << 0;
    QTest::newRow("a result for a tab never asked")
        << QStringList { "request:A", "result:B" } << "0" << 1 << 0 << 0 << 0;
    // A result with an empty tab matches no request.
    QTest::newRow("a result with no tab id")
        << QStringList { "request:A", "result:" } << "0" << 1 << 0 << 0 << 0;
    // Tabs match regardless of letter case, so this result crosses off the request.
    QTest::newRow("tab id in other letter case")
        << QStringList { "request:name LIKE '%e%'", "result:NAME like '%E%'" } << "1" << 0 << 0 << 0
        << 0;
    QTest::newRow("results cross off by tab id, in any order")
        << QStringList { "request:A", "request:B", "result:B", "result:A" } << "11" << 0 << 0 << 0
        << 0;
    // Two requests of tab A are owed separately; one result, in lower case, crosses off only one
    // of them.
    QTest::newRow("two requests of one tab")
        << QStringList { "request:A", "request:A", "result:a" } << "1" << 1 << 0 << 0 << 0;

    // The watch.
    QTest::newRow("a ping on a connection waiting for nothing is timed at once")
        << QStringList { "ping" } << "" << 1 << 1 << 0 << 1;
    // The ping is owed behind an unanswered request, so both are owed, the ping is the one cycle,
    // and no ping is timed yet.
    QTest::newRow("a ping behind a result waits for it")
        << QStringList { "request:A", "ping" } << "" << 2 << 1 << 0 << 0;
    // Once the result ahead of it arrives, the ping, the second frame written, is the watched one:
    // watched is 2.
    QTest::newRow("the result ahead arrives: the ping is timed")
        << QStringList { "request:A", "ping", "result:A" } << "1" << 1 << 1 << 0 << 2;
    // An owed list does not hold the ping back: getlist and ping are two cycles, and the ping,
    // frame 2, is timed.
    QTest::newRow("a ping behind a list is timed at once")
        << QStringList { "getlist", "ping" } << "" << 2 << 2 << 0 << 2;
    // The request ahead of the ping keeps it untimed, though a list is also owed.
    QTest::newRow("a ping behind a list and a result waits for the result")
        << QStringList { "getlist", "request:A", "ping" } << "" << 3 << 2 << 0 << 0;
    // Frames written are ping (1), getlist (2), ping (3); the pong made late no longer holds the
    // watch, so the third frame is timed.
    QTest::newRow("a ping behind a late pong and a list is timed")
        << QStringList { "ping", "late", "getlist", "ping" } << "" << 3 << 2 << 1 << 3;
    // Of two pings the one written first is timed.
    QTest::newRow("of two pings the older is timed first")
        << QStringList { "ping", "ping" } << "" << 2 << 2 << 0 << 1;
    // The pong crosses off the older ping and the watch moves to the second: watched 2, one owed.
    QTest::newRow("the older one's pong moves the watch to the newer")
        << QStringList { "ping", "ping", "pong" } << "1" << 1 << 1 << 0 << 2;

    // Late pongs.
    QTest::newRow("after the report the pong owed is late")
        << QStringList { "ping", "late" } << "" << 1 << 0 << 1 << 0;
    // After the report the late ping stays owed but leaves the cycles; the new ping, frame 2, is
    // timed.
    QTest::newRow("a newer ping is timed past a late one")
        << QStringList { "ping", "late", "ping" } << "" << 2 << 1 << 1 << 2;
    // The pong crosses off the late ping, leaving no late pong while the second ping stays owed
    // and timed.
    QTest::newRow("a pong crosses off the late one first, the newer stays timed")
        << QStringList { "ping", "late", "ping", "pong" } << "1" << 1 << 1 << 0 << 2;
    // Once the late pong arrives, the getlist counts as a cycle under way: one owed, one cycle,
    // none watched.
    QTest::newRow("a late pong answered: its cycle goes on")
        << QStringList { "ping", "late", "pong", "getlist" } << "1" << 1 << 1 << 0 << 0;
    // The pong crosses off the late ping; the list then arrives while the second ping's pong is
    // still owed, so that pong becomes late and nothing is timed.
    QTest::newRow("a list passing a pong still owed makes it late") << QStringList { "ping", "late",
        "ping", "pong", "getlist", "list" } << "11" << 1 << 0 << 1 << 0;
    // The result arrives while the pong written before the request is still owed, so that pong is
    // counted late and no longer timed.
    QTest::newRow("a result passing a pong still owed makes it late")
        << QStringList { "ping", "request:A", "result:A" } << "1" << 1 << 0 << 1 << 0;
    // A result crossing off nothing leaves the ping owed and still timed.
    QTest::newRow("a result for nothing owed makes nothing late")
        << QStringList { "ping", "result:A" } << "0" << 1 << 1 << 0 << 1;
}

void tst_owedanswers::script()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, crossed);
    QFETCH(int, owed);
    QFETCH(int, cycles);
    QFETCH(int, late);
    QFETCH(int, watched);

    // A fresh ledger per row, so no row's state carries into the next.
    OwedAnswers ledger;
    QCOMPARE(run(ledger, steps), crossed);
    QCOMPARE(ledger.size(), owed);
    // isEmpty has to agree with size for every row.
    QCOMPARE(ledger.isEmpty(), owed == 0);
    QCOMPARE(ledger.cyclesUnderway(), cycles);
    QCOMPARE(ledger.latePongs(), late);
    // watched is the ping's place among written frames, compared as the ledger's quint64; 0 means
    // no ping is timed.
    QCOMPARE(ledger.watchedPing(), quint64(watched));
}

void tst_owedanswers::waitedCycles_data()
{
    // Steps as above; "ping!", "getlist!" and "request!" are written for a cycle the user
    // waits for (Connect to Server, a new window). waited: whether such a cycle is under way.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("crossed");
    QTest::addColumn<bool>("waited");

    // A waited ping leaves a waited cycle under way until its pong arrives.
    QTest::newRow("its ping is owed") << QStringList { "ping!" } << "" << true;
    // Its pong returns 'w', and with nothing further written no waited cycle remains.
    QTest::newRow("its pong says it was waited for")
        << QStringList { "ping!", "pong" } << "w" << false;
    // The getlist written after the waited pong is waited too, so a waited cycle is under way
    // again.
    QTest::newRow("its list is owed") << QStringList { "ping!", "pong", "getlist!" } << "w" << true;
    QTest::newRow("its list arrives")
        << QStringList { "ping!", "pong", "getlist!", "list" } << "ww" << false;
    // Reporting the waited ping's pong late ends its waited cycle.
    QTest::newRow("its pong late") << QStringList { "ping!", "late" } << "" << false;
    // The first pong crosses off the older, unwaited ping ('1'); the waited ping is still owed.
    QTest::newRow("an older ping's pong leaves it owed")
        << QStringList { "ping", "ping!", "pong" } << "1" << true;
    // Without '!' the same steps leave no waited cycle, and the pong reports '1', not 'w'.
    QTest::newRow("a request's cycle") << QStringList { "ping", "pong", "getlist" } << "1" << false;
    // A request expected with waited set still leaves no waited cycle under way.
    QTest::newRow("a request is never owed as waited")
        << QStringList { "request!:A" } << "" << false;
}

void tst_owedanswers::waitedCycles()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, crossed);
    QFETCH(bool, waited);

    OwedAnswers ledger;
    QCOMPARE(run(ledger, steps), crossed);
    QCOMPARE(ledger.waitedCycleUnderway(), waited);
}

QTEST_MAIN(tst_owedanswers)
#include "tst_owedanswers.moc"
