// The test catalog server: splitting frames, name searches with the client's escapes,
// SQL conditions, and the browse queries.
#include "peer/catalogpeer.h"
#include "support/catalogfixture.h"

#include <QtTest>

using namespace peer;

namespace {

// Frames are fields joined by the mark used in frame() below; a ping splits into eight fields, the
// last empty because the text ends with the mark.
const QByteArray kPing = "QuIl]':'[quil-ping]':'[1.2.3.4]':'[u]':'[]':'[]':'[]':'[";
const QByteArray kGetlist = "QuIl]':'[quil-getlist]':'[1.2.3.4]':'[u]':'[]':'[]':'[]':'[";
// The browse frame's eighth field has no mark after it, so its end is known only from a pause or
// from the next frame.
const QByteArray kBrowse
    = "QuIl]':'[quil-browse]':'[L]':'[u]':'[]':'[home.qcat]':'[SELECT * FROM disks "
      "ORDER BY disk ASC;''''';getdisks]':'[D%%__''''__%%p%%__''''__%%1%%__''''__%%W::::0";
// A search frame has a ninth field, empty here since the text ends with the mark.
const QByteArray kSearch
    = "QuIl]':'[quil-search]':'[L]':'[Ján]':'[]':'[home.qcat]':'[name LIKE '%a%']':'[TAB]':'[";

// Builds a frame text and parses it with the peer's own parseFrame; dbs goes into the sixth field,
// query the seventh and tab the eighth, and a search gets an empty ninth.
Frame frame(const QString &verb, const QString &dbs, const QString &query,
    const QString &tab = QStringLiteral("D%%__''''__%%P%%__''''__%%1%%__''''__%%W::::0"))
{
    QStringList fields { "QuIl", verb, "127.0.0.1", "u", "", dbs, query, tab };
    if (verb == QLatin1String("quil-search"))
        fields << QString();
    return parseFrame(fields.join(QStringLiteral("]':'[")).toUtf8());
}

} // namespace

// One peer serves every test function; initTestCase loads its catalogs once for all of them.
class tst_peer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void splitFrames_data();
    void splitFrames();
    void nameSearch_data();
    void nameSearch();
    void conditionsRunAsWhereClause_data();
    void conditionsRunAsWhereClause();
    void browse_data();
    void browse();
    void resultEchoesIds();

private:
    CatalogPeer m_peer;
};

void tst_peer::initTestCase()
{
    QVERIFY(!testsupport::sampleCatalogFolder().isEmpty());
    // The sample folder must be found and the call must report 3 for it.
    QCOMPARE(m_peer.addCatalogFolder(testsupport::sampleCatalogFolder()), 3);
}

void tst_peer::splitFrames_data()
{
    // Each row's reads are appended to the buffer one at a time, with frames taken after each.
    QTest::addColumn<QList<QByteArray>>("reads");
    // quietAtEnd makes one more take after the last read, with its flag set to true.
    QTest::addColumn<bool>("quietAtEnd");
    QTest::addColumn<QStringList>("verbs"); // frames complete after all reads
    QTest::addColumn<QStringList>("lastFields"); // last field of each
    QTest::newRow("ping whole") << QList<QByteArray> { kPing } << false
                                << QStringList { "quil-ping" } << QStringList { "" };
    // Pieces of 3, 20 and the remaining bytes; the frame must come out once, after the third read.
    QTest::newRow("ping in pieces")
        << QList<QByteArray> { kPing.left(3), kPing.mid(3, 20), kPing.mid(23) } << false
        << QStringList { "quil-ping" } << QStringList { "" };
    QTest::newRow("two pings in one read")
        << QList<QByteArray> { kPing + kPing } << false << QStringList { "quil-ping", "quil-ping" }
        << QStringList { "", "" };
    // The getlist's mark is cut after 2 bytes, so the first read holds a whole ping and a mark not
    // yet recognizable.
    QTest::newRow("ping then getlist split inside the mark")
        << QList<QByteArray> { kPing + kGetlist.left(2), kGetlist.mid(2) } << false
        << QStringList { "quil-ping", "quil-getlist" } << QStringList { "", "" };
    // Without the final flagged take, the browse text stays in the buffer and no frame comes out.
    QTest::newRow("browse waits for a pause")
        << QList<QByteArray> { kBrowse.left(40), kBrowse.mid(40) } << false << QStringList {}
        << QStringList {};
    QTest::newRow("browse after a pause")
        << QList<QByteArray> { kBrowse.left(40), kBrowse.mid(40) } << true
        << QStringList { "quil-browse" }
        << QStringList { "D%%__''''__%%p%%__''''__%%1%%__''''__%%W::::0" };
    // The first read ends with the first 10 bytes of a ping, which already end the browse; the
    // ping completes in the second read.
    QTest::newRow("browse ended by the next frame")
        << QList<QByteArray> { kBrowse + kPing.left(10), kPing.mid(10) } << false
        << QStringList { "quil-browse", "quil-ping" }
        << QStringList { "D%%__''''__%%p%%__''''__%%1%%__''''__%%W::::0", "" };
    // The search's empty ninth field is still split off before the ping begins.
    QTest::newRow("search with empty Spotlight text, then ping")
        << QList<QByteArray> { kSearch + kPing } << false
        << QStringList { "quil-search", "quil-ping" } << QStringList { "", "" };
    // The five bytes ahead of the first mark belong to no frame.
    QTest::newRow("bytes before a mark are dropped")
        << QList<QByteArray> { "noise" + kPing } << false << QStringList { "quil-ping" }
        << QStringList { "" };
}

void tst_peer::splitFrames()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(bool, quietAtEnd);
    QFETCH(QStringList, verbs);
    QFETCH(QStringList, lastFields);
    QByteArray buffer;
    QList<Frame> frames;
    for (const QByteArray &read : reads) {
        buffer += read;
        // The rows expect every frame exactly once, so takeFrames must leave in the buffer only
        // bytes it has not yet taken.
        frames += takeFrames(buffer, false);
    }
    if (quietAtEnd)
        frames += takeFrames(buffer, true);
    QStringList gotVerbs, gotLast;
    for (const Frame &f : frames) {
        gotVerbs << f.verb();
        gotLast << f.fields.last();
        // Every frame taken must have all its fields: 9 for a search, 8 otherwise.
        QCOMPARE(f.fields.size(), f.verb() == "quil-search" ? 9 : 8);
    }
    QCOMPARE(gotVerbs, verbs);
    QCOMPARE(gotLast, lastFields);
}

void tst_peer::nameSearch_data()
{
    // Queries as the search bar sends them (the client's escapes applied).
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("mustFind");
    QTest::addColumn<QStringList>("mustNotFind");
    // With the client's escape for '%', the pattern must match the literal sign, so "1000
    // days.txt", which a wildcard would match, must not be found.
    QTest::newRow("percent sign") << "name LIKE '%100::/PE/::%'" << QStringList { "100% done.txt" }
                                  << QStringList { "1000 days.txt" };
    QTest::newRow("apostrophe") << "name LIKE '%Bob::/AP/::s%'"
                                << QStringList { "Bob's notes.txt", "Bob's stuff" }
                                << QStringList {};
    QTest::newRow("double quote") << "name LIKE '%::/UV/::hi::/UV/::%'"
                                  << QStringList { "Say &quot;hi&quot;.txt" } << QStringList {};
    // A name with an underscore is found by a pattern ending in "under_".
    QTest::newRow("underscore is no wildcard")
        << "name LIKE '%under_%'" << QStringList { "under_score.txt" } << QStringList {};
    // Plain LIKE on name keeps letter case, so "%report%" misses "Report".
    QTest::newRow("case-sensitive")
        << "name LIKE '%report%'" << QStringList {} << QStringList { "ÉCOLE Report.pdf" };
    // lower(name) folds the non-ASCII capital as well, so "école report" matches.
    QTest::newRow("case-insensitive, non-ASCII")
        << "lower(name) LIKE '%école report%'" << QStringList { "ÉCOLE Report.pdf" }
        << QStringList {};
    // itype=1 keeps folders only; the files row takes itype 0 or 2.
    QTest::newRow("folders only") << "lower(name) LIKE '%bob::/AP/::s%' AND itype=1"
                                  << QStringList { "Bob's stuff" }
                                  << QStringList { "Bob's notes.txt" };
    QTest::newRow("files only") << "lower(name) LIKE '%bob::/AP/::s%' AND (itype=0 OR itype=2)"
                                << QStringList { "Bob's notes.txt" }
                                << QStringList { "Bob's stuff" };
    // The closing parenthesis, semicolon and second statement stay inside the pattern, so nothing
    // matches and the row that matches everything is not returned.
    QTest::newRow("injection attempt finds nothing")
        << "name LIKE '%x::/AP/::) OR 1=1; DROP TABLE items; --%'" << QStringList {}
        << QStringList { "Read me.txt" };
}

void tst_peer::nameSearch()
{
    QFETCH(QString, query);
    QFETCH(QStringList, mustFind);
    QFETCH(QStringList, mustNotFind);
    // Searches two catalogs in one frame; only membership is checked, not order or counts.
    const QByteArray reply = m_peer.replyFor(frame("quil-search", "home.qcat::media.qcat", query));
    const QStringList names = testsupport::recordNames(reply);
    for (const QString &n : mustFind)
        QVERIFY2(names.contains(n), qPrintable(n));
    for (const QString &n : mustNotFind)
        QVERIFY2(!names.contains(n), qPrintable(n));
}

void tst_peer::conditionsRunAsWhereClause_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Each row bounds the record count its condition yields, inclusive; the size row accepts 1 to
    // 100000.
    QTest::newRow("size range") << "size > 2000000 AND itype=0" << 1 << 100000;
    // A doubled apostrophe in an SQL string literal is one apostrophe, so exactly 12 records carry
    // that name.
    QTest::newRow("apostrophe doubled") << "name = 'Bob''s notes.txt'" << 12 << 12;
    // A condition carrying a second statement yields no records.
    QTest::newRow("second statement refused") << "1=1); DELETE FROM items; SELECT (1" << 0 << 0;
    QTest::newRow("broken SQL gives no records") << "name = 'unclosed" << 0 << 0;
}

void tst_peer::conditionsRunAsWhereClause()
{
    QFETCH(QString, condition);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const int count = int(
        testsupport::recordNames(m_peer.replyFor(frame("quil-search", "home.qcat", condition)))
            .size());
    // The count itself appears in the failure message.
    QVERIFY2(count >= minimum && count <= maximum, qPrintable(QString::number(count)));
    // Catalogs are read-only: everything is still there.
    QCOMPARE(testsupport::recordNames(
                 m_peer.replyFor(frame("quil-search", "home.qcat", "name = 'Read me.txt'")))
                 .size(),
        2);
}

void tst_peer::browse_data()
{
    QTest::addColumn<QString>("db");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("vis");
    // The same disks query runs against both catalogs.
    const QString disks = "SELECT * FROM disks ORDER BY disk ASC;''''';getdisks";
    QTest::newRow("disks, Mac and Linux")
        << "home.qcat" << disks << QStringList { "Macintosh HD", "backup" } << "quil-disk";
    QTest::newRow("disks, Windows and Mac")
        << "office.qcat" << disks << QStringList { "C:", "Projects" } << "quil-disk";
    // In the C++ literal "C:\\" is one backslash, so the query asks for ppath 'C:\'.
    QTest::newRow("top of a Windows disk")
        << "office.qcat"
        << "ppath='C:\\';''''';1"
        << QStringList { "Účty", "Reports 100%", "Photos", "Music", "Documents", "Bob's stuff",
               "Read me.txt" }
        << "1";
    // The doubled apostrophe in the SQL literal matches the folder whose name has one apostrophe.
    QTest::newRow("folder with an apostrophe, doubled")
        << "home.qcat"
        << "ppath='Macintosh HD:Bob''s stuff:';''''';1"
        << QStringList { "2019", "2020", "misc", "Old drafts (v2)" } << "1";
    // Empty names and vis skip the general checks; browse() checks this row by its tag instead.
    QTest::newRow("Linux folder of the second disk")
        << "home.qcat"
        << "ppath='/Music/2019/';''''';2" << QStringList {} << "";
    QTest::newRow("unknown database") << "nope.qcat" << disks << QStringList {} << "";
}

void tst_peer::browse()
{
    QFETCH(QString, db);
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    QFETCH(QString, vis);
    const QByteArray reply = m_peer.replyFor(frame("quil-browse", db, query));
    const QStringList got = testsupport::recordNames(reply);
    // A row with no names but a vis value would require an empty reply; rows with empty vis skip
    // this.
    if (names.isEmpty() && !vis.isEmpty())
        QVERIFY(got.isEmpty());
    for (const QString &n : names)
        QVERIFY2(got.contains(n), qPrintable(n));
    // Matches only the two disk rows: the reply must hold exactly those names in order, each with
    // vis "quil-disk".
    if (!vis.isEmpty() && names.size() == 2 && vis == "quil-disk") {
        QCOMPARE(got, names);
        QCOMPARE(testsupport::recordValues(reply, "vis"), QStringList({ vis, vis }));
    }
    // The row picked by its tag must give 24 records, each whose disk attribute begins with the
    // same prefix.
    if (QTest::currentDataTag() == QByteArray("Linux folder of the second disk")) {
        QCOMPARE(got.size(), 24);
        for (const QString &disk : testsupport::recordValues(reply, "disk"))
            QVERIFY(disk.startsWith("2::/::/::/::"));
    }
}

void tst_peer::resultEchoesIds()
{
    // The tab id is several parts joined by the field mark; its last part is what the reply must
    // show as the window attribute.
    const QString tab = "2024-05-01 10:00:00%%__''''__%%name LIKE '%::/UV/::x%'%%__''''__%%3"
                        "%%__''''__%%2024-05-01 09:59:00::::1";
    const QByteArray reply
        = m_peer.replyFor(frame("quil-search", "home.qcat", "name LIKE '%zzz%'", tab));
    // The reply must begin with the declaration, then a description whose window is that last part
    // and whose tab is the whole id, unchanged, escape included.
    QVERIFY(reply.startsWith(CatalogPeer::declaration()
        + "<result><description window=\"2024-05-01 "
          "09:59:00::::1\" tab=\""
        + tab.toUtf8() + "\""));
    // A condition matching nothing still gives an empty records element closing the result.
    QVERIFY(reply.endsWith("<records></records></result>"));
}

QTEST_GUILESS_MAIN(tst_peer)
#include "tst_peer.moc"
