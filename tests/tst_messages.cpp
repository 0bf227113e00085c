// Reading the server's messages: collecting bytes into whole messages, the root, answers,
// the Spotlight rule, database lists, results and finding a result's window and tab.
#include "link/messagebuffer.h"
#include "link/messages.h"

#include <QtTest>

using namespace quillink;

namespace {
// The XML declaration that starts each server message in these tests; the root rows show that the
// parser reads the root from the bytes that follow it.
const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
}

class tst_messages : public QObject
{
    Q_OBJECT
private slots:
    void bufferPieces_data();
    void bufferPieces();
    void bufferKeepsFollowingText();
    void bufferScansNewBytesOnly();
    void bufferCap();
    void bufferQuotedTags_data();
    void bufferQuotedTags();
    void root_data();
    void root();
    void spotlight_data();
    void spotlight();
    void answerFields();
    void databaseList_data();
    void databaseList();
    void result_data();
    void result();
    void findWindow_data();
    void findWindow();
    void findTab();
};

// completeAfter gives the piece after which the first whole message must come out, and no piece
// before it may produce one.
void tst_messages::bufferPieces_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("completeAfter"); // index of the piece that completes the message
    const QByteArray msg = kDecl + "<answer><data action=\"quil-pong\" system=\"x\" /></answer>";
    QTest::newRow("whole") << QList<QByteArray> { msg } << 0;
    QTest::newRow("three pieces") << QList<QByteArray> { msg.left(20), msg.mid(20, 40),
        msg.mid(60) } << 2;
    // "</answer>" is 9 bytes long, so tag is the offset where the closing tag starts; the rows
    // below cut inside that tag.
    const qsizetype tag = msg.size() - 9;
    // With the cut at tag + 4 the pieces are "</an" and "swer>", so the end is found only once the
    // second piece has arrived.
    QTest::newRow("closing tag split 4+5")
        << QList<QByteArray> { msg.left(tag + 4), msg.mid(tag + 4) } << 1;
    QTest::newRow("closing tag split 1+8")
        << QList<QByteArray> { msg.left(tag + 1), msg.mid(tag + 1) } << 1;
    // The tail arrives as "<", "/" and "answer>", so the message is complete only after piece
    // index 3.
    QTest::newRow("byte by byte tail") << QList<QByteArray> { msg.left(tag), msg.mid(tag, 1),
        msg.mid(tag + 1, 1), msg.mid(tag + 2) }
                                       << 3;
    const QByteArray upper = kDecl + "<RESULT><records></records></RESULT>";
    // The closing tag "</RESULT>" is in upper case and the message is still whole after its only
    // piece.
    QTest::newRow("upper-case closing tag") << QList<QByteArray> { upper } << 0;
}

// After each append, a message may come out only at completeAfter, and it must equal every byte
// appended so far.
void tst_messages::bufferPieces()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, completeAfter);
    MessageBuffer buffer;
    QByteArray whole;
    for (int i = 0; i < pieces.size(); ++i) {
        buffer.append(pieces.at(i));
        whole += pieces.at(i);
        const auto message = buffer.takeMessage();
        QCOMPARE(message.has_value(), i == completeAfter);
        if (message)
            QCOMPARE(*message, whole);
    }
    // Taking the only message leaves nothing buffered.
    QCOMPARE(buffer.size(), 0);
}

void tst_messages::bufferKeepsFollowingText()
{
    // Two messages in one read, and the start of a third; a multi-byte character split
    // between reads stays whole because nothing is decoded before the message is.
    const QByteArray a = kDecl + "<answer><data action=\"quil-pong\" /></answer>";
    const QByteArray b = kDecl + "<result><records><record name=\"Čaj\" /></records></result>";
    const QByteArray c = kDecl + "<answer><data action=\"x\" /></answer>";
    // split is one byte past "\xc4", which puts the cut between the two bytes of "Č".
    const qsizetype split = b.indexOf("\xc4") + 1; // inside "Č"
    MessageBuffer buffer;
    buffer.append(a + b.left(split));
    QCOMPARE(buffer.takeMessage().value(), a);
    // The second message is still incomplete, so nothing more comes out.
    QVERIFY(!buffer.takeMessage());
    buffer.append(b.mid(split) + c + c.left(10));
    const QByteArray got = buffer.takeMessage().value();
    QCOMPARE(got, b);
    // Because the buffer joins raw bytes, the two halves of "Č" decode as one character once they
    // are together again.
    QVERIFY(QString::fromUtf8(got).contains(QStringLiteral("Čaj")));
    QCOMPARE(buffer.takeMessage().value(), c);
    QVERIFY(!buffer.takeMessage());
    // The 10 bytes left are c.left(10), the start of the next message.
    QCOMPARE(buffer.size(), 10);
}

void tst_messages::bufferScansNewBytesOnly()
{
    // Many pieces full of "<" that are not closing tags, then the tag: the result is the
    // same as for one piece (the work done is measured in bench_receive).
    QByteArray body = kDecl + "<result><records>";
    MessageBuffer buffer;
    buffer.append(body);
    for (int i = 0; i < 200; ++i) {
        // Each piece holds "<" characters that open records or sit inside a quoted value, and none
        // of them may end the message.
        const QByteArray piece = "<record name=\"a<b\" />";
        body += piece;
        buffer.append(piece);
        QVERIFY(!buffer.takeMessage());
    }
    buffer.append("</records></re");
    // A closing tag cut after "</re" must not count until "sult>" arrives.
    QVERIFY(!buffer.takeMessage());
    buffer.append("sult>");
    QCOMPARE(buffer.takeMessage().value(), body + "</records></result>");
}

void tst_messages::bufferCap()
{
    // Caps the buffered bytes at 100: overLimit reports whether unfinished data has grown past
    // that limit.
    MessageBuffer buffer(100);
    buffer.append(QByteArray(60, 'x'));
    QVERIFY(!buffer.takeMessage());
    QVERIFY(!buffer.overLimit());
    buffer.append(QByteArray(60, 'x'));
    QVERIFY(!buffer.takeMessage());
    // 60 + 60 = 120 unfinished bytes is more than the cap of 100.
    QVERIFY(buffer.overLimit());
    // A whole message larger than the cap is taken; only an unfinished one counts.
    MessageBuffer big(100);
    // This message has no opening root tag and is longer than the cap, and its closing tag alone
    // completes it.
    big.append(kDecl + QByteArray(200, 'y') + "</answer>");
    QVERIFY(big.takeMessage());
    QVERIFY(!big.overLimit());
}

void tst_messages::bufferQuotedTags_data()
{
    // The server echoes the tab id and the query inside quoted attributes: a closing tag
    // there is not the message's end, wherever the pieces are cut.
    QTest::addColumn<QByteArray>("message");
    // Builds a result message whose tab id and query sit in quoted attributes of the description
    // element.
    auto result = [](const QByteArray &tab, const QByteArray &query) {
        return kDecl + "<result><description window=\"w::::0\" tab=\"" + tab + "\" sqlquery=\""
            + query + "\" /><records><record name=\"a\" /></records></result>";
    };
    QTest::newRow("result tag in tab id") << result("t%%__''''__%%</result>", "q");
    QTest::newRow("answer tag in query") << result("t", "name LIKE '%</answer>%'");
    QTest::newRow("quotes inside the query") << result("t", "\"name\" = '</result>' AND \"x\"=1");
    // The query holds a single double quote, and the whole text must still come out as one
    // message.
    QTest::newRow("odd quote inside the query") << result("t", "name = 'a\"b</result>'");
    QTest::newRow("answer with a quoted tag") << kDecl
            + "<answer><data action=\"quil-pong\" status=\"</answer>\" system=\"x\" /></answer>";
}

// Runs each row with a second message after it, so every row also checks where the first message
// ends.
void tst_messages::bufferQuotedTags()
{
    QFETCH(QByteArray, message);
    const QByteArray next = kDecl + "<answer><data action=\"x\" /></answer>";
    const QByteArray stream = message + next;
    // Every cut into two pieces gives the same two messages.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        MessageBuffer buffer;
        QList<QByteArray> got;
        for (const QByteArray &piece : { stream.left(cut), stream.mid(cut) }) {
            buffer.append(piece);
            while (auto m = buffer.takeMessage())
                got << *m;
        }
        QCOMPARE(got, (QList<QByteArray> { message, next }));
        // No byte of either message is left behind, wherever the cut falls.
        QCOMPARE(buffer.size(), 0);
    }
}

// The expected values match reading from the first "<" found after the first 55 bytes, which is
// kDecl's length, up to the next ">".
void tst_messages::root_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("root");
    QTest::newRow("answer") << kDecl + "<answer></answer>"
                            << "answer";
    QTest::newRow("result") << kDecl + "<result></result>"
                            << "result";
    // The 44-byte message is shorter than the 55 bytes skipped, so no root is found.
    QTest::newRow("no declaration, short")
        << QByteArray("<answer><data action=\"quil-pong\" /></answer>") << "";
    // Past the first 55 bytes, the first "<" in this 73-byte message is the one that opens
    // "</answer>", so the result is "/answer".
    QTest::newRow("no declaration") << QByteArray(
        "<answer><data action=\"quil-pong\" address=\"1.2.3.4\" "
        "system=\"s\" /></answer>") << "/answer";
    // Everything between "<" and ">" is returned, attributes included.
    QTest::newRow("root with attribute") << kDecl + "<answer version=\"2\"></answer>"
                                         << "answer version=\"2\"";
    QTest::newRow("unknown root") << kDecl + "<other></other>"
                                  << "other";
    QTest::newRow("too short") << QByteArray("<answer>") << "";
    // Without a ">" after the root's "<" the name is empty.
    QTest::newRow("unclosed root tag") << kDecl + "<answer"
                                       << "";
}

void tst_messages::root()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, root);
    QCOMPARE(rootName(message), root);
}

// The rows show the rule: the system text is split at "***::::***" and the second field must equal
// "+spotlight" ignoring letter case; fields after it are ignored.
void tst_messages::spotlight_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("offered");
    QTest::newRow("offered") << "Server 1.0***::::***+spotlight" << true;
    QTest::newRow("letter case ignored") << "Server***::::***+SpotLight" << true;
    QTest::newRow("no separator") << "Server 1.0 +spotlight" << false;
    QTest::newRow("nothing after separator") << "Server***::::***" << false;
    QTest::newRow("other text") << "Server***::::***-spotlight" << false;
    // A trailing space makes the second field differ, so the offer is refused.
    QTest::newRow("more after") << "Server***::::***+spotlight " << false;
    QTest::newRow("third field ignored") << "S***::::***+spotlight***::::***x" << true;
    QTest::newRow("empty") << "" << false;
}

void tst_messages::spotlight()
{
    QFETCH(QString, system);
    QFETCH(bool, offered);
    QCOMPARE(spotlightOffered(system), offered);
}

// action and system come from the data element, and databases keeps the inner text of the
// databases element exactly as sent.
void tst_messages::answerFields()
{
    const QString msg = QString::fromUtf8(kDecl)
        + "<answer><data action=\"quil-dbzoznam\" address=\"1.2.3.4\" status=\"ok\" "
          "system=\"S***::::***+spotlight\" /><databases><database name=\"A\" path=\"a\" />"
          "</databases></answer>";
    const Answer a = parseAnswer(msg);
    QCOMPARE(a.action, QStringLiteral("quil-dbzoznam"));
    QCOMPARE(a.system, QStringLiteral("S***::::***+spotlight"));
    QCOMPARE(a.databases, QStringLiteral("<database name=\"A\" path=\"a\" />"));
}

// The rows show that entries keep the server's order, entity references stay undecoded, entries
// lacking a name or a path are dropped and empty values still count.
void tst_messages::databaseList_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("three in server order")
        << "<database name=\"Zeta\" path=\"z.db\" /><database name=\"Alpha\" path=\"a.db\" />"
           "<database name=\"Mid\" path=\"m.db\" />"
        << QStringList { "Zeta", "Alpha", "Mid" } << QStringList { "z.db", "a.db", "m.db" };
    QTest::newRow("two")
        << "<database name=\"One\" path=\"1\" />\n<database name=\"Two\" path=\"2\" />"
        << QStringList { "One", "Two" } << QStringList { "1", "2" };
    QTest::newRow("none") << "" << QStringList {} << QStringList {};
    QTest::newRow("path first, values unchanged")
        << "<database path=\"p&amp;q\" name=\"Ünï &quot;x\" />" << QStringList { "Ünï &quot;x" }
        << QStringList { "p&amp;q" };
    QTest::newRow("lacking path is left out")
        << "<database name=\"A\" /><database name=\"B\" path=\"b\" /><database name=\"C\" "
           "path=\"c\" />"
        << QStringList { "B", "C" } << QStringList { "b", "c" };
    QTest::newRow("lacking name is left out")
        << "<database name=\"A\" path=\"a\" /><database path=\"b\" /><database name=\"C\" "
           "path=\"c\" />"
        << QStringList { "A", "C" } << QStringList { "a", "c" };
    QTest::newRow("empty values count")
        << "<database name=\"\" path=\"\" />" << QStringList { "" } << QStringList { "" };
    // The unclosed second element ends the walk, so only A is listed.
    QTest::newRow("unclosed last element ends the walk")
        << "<database name=\"A\" path=\"a\" /><database name=\"B\" path=\"b\""
        << QStringList { "A" } << QStringList { "a" };
}

void tst_messages::databaseList()
{
    QFETCH(QString, data);
    QFETCH(QStringList, names);
    QFETCH(QStringList, paths);
    const DatabaseList list = parseDatabaseList(data);
    QCOMPARE(list.names, names);
    QCOMPARE(list.paths, paths);
}

// window and tab come from the description element and records from between the records tags; each
// missing part reads as empty.
void tst_messages::result_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QByteArray>("records");
    // The tab id and the record's "é" must come back byte for byte, with nothing changed inside
    // them.
    QTest::newRow("full") << kDecl
            + "<result><description window=\"W::::1\" tab=\"T%%__''''__%%p\" "
              "sqlquery=\"q\" /><records><record name=\"é\" /></records></result>"
                          << "W::::1"
                          << "T%%__''''__%%p" << QByteArray("<record name=\"é\" />");
    QTest::newRow("empty records")
        << kDecl + "<result><description window=\"W\" tab=\"T\" /><records></records></result>"
        << "W"
        << "T" << QByteArray();
    QTest::newRow("no records element")
        << kDecl + "<result><description window=\"W\" tab=\"T\" /></result>"
        << "W"
        << "T" << QByteArray();
    QTest::newRow("no description") << kDecl + "<result><records>x</records></result>"
                                    << ""
                                    << "" << QByteArray("x");
    // Echoed values may hold tags and quotes: the description ends outside them, the records
    // end at the message's own closing tags.
    QTest::newRow("tags echoed in tab id and query")
        << kDecl
            + "<result><description window=\"W\" tab=\"T</result><records> />x\" sqlquery=\"name "
              "= \"</records>\"\" /><records><record name=\"a\" /></records></result>"
        << "W"
        << "T</result><records> />x" << QByteArray("<record name=\"a\" />");
}

// records is kept as bytes and compared without decoding, while window and tab are compared as
// strings.
void tst_messages::result()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, window);
    QFETCH(QString, tab);
    QFETCH(QByteArray, records);
    const ResultMessage r = parseResult(message);
    QCOMPARE(r.window, window);
    QCOMPARE(r.tab, tab);
    QCOMPARE(r.records, records);
}

// Ids end in "::::" and a list position, and the rows show the result: the entry at that position
// comes first if it holds the same id, then the other equal entries follow in list order.
void tst_messages::findWindow_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("indices");
    const QString a = "2024-01-01 10:00:00::::0", b = "2024-01-01 10:00:05::::1",
                  c = "2024-01-01 10:00:09::::2";
    using L = QList<int>;
    QTest::newRow("by index") << QStringList { a, b } << b << L { 1 };
    // c names position 2, but the list holds only two entries, so c is found by comparing ids at
    // index 1.
    QTest::newRow("index shifted by a closed window") << QStringList { a, c } << c << L { 1 };
    // a names position 0, where c now sits, so the match is index 1.
    QTest::newRow("index names another window") << QStringList { c, a } << a << L { 1 };
    QTest::newRow("closed window") << QStringList { a, c } << b << L {};
    QTest::newRow("no windows") << QStringList {} << a << L {};
    // "zz" is not a number, and no entry equals the id, so nothing is found.
    QTest::newRow("not a number") << QStringList { a } << "x::::zz" << L {};
    // Empty entries stand for closed windows, so an empty id must never match them.
    QTest::newRow("closed entries never match empty id") << QStringList { "", a } << "" << L {};
    // Two windows opened in one second that took the same list position share an id.
    QTest::newRow("shared id, index first") << QStringList { a, c, c } << c << L { 2, 1 };
    QTest::newRow("shared id, index elsewhere") << QStringList { c, b, c } << c << L { 2, 0 };
    // Position 2 lies beyond the list, so the equal entries come in list order.
    QTest::newRow("shared id, index beyond") << QStringList { c, c } << c << L { 0, 1 };
}

void tst_messages::findWindow()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, id);
    QFETCH(QList<int>, indices);
    QCOMPARE(findWindowIndices(ids, id), indices);
}

// The rows show the rule: the tab id is matched ignoring letter case, -1 means no match, and an
// empty id never matches.
void tst_messages::findTab()
{
    const QStringList tabs { "t1", "t2", "t3" };
    QCOMPARE(findTabIndex(tabs, "t3"), 2);
    QCOMPARE(findTabIndex(tabs, "T2"), 1);
    QCOMPARE(findTabIndex(tabs, "t4"), -1);
    QCOMPARE(findTabIndex({ "", "x" }, ""), -1);
}

// Only message parsing is tested here, so no GUI application object is needed.
QTEST_GUILESS_MAIN(tst_messages)
#include "tst_messages.moc"
