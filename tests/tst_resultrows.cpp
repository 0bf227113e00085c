// Record items to rows: cells, tags, pictures and row kinds as the list's handlers read them.
#include "results/recordparser.h"
#include "results/resultmodel.h"

#include <QtTest>

using namespace results;

namespace {

// One record item parsed for a tab kind and shown through a model.
struct OneRow
{
    // Result model the single row is shown through; cell, tag, picture, kind and platform queries
    // all read its row 0.
    ResultModel model;
    // True only when parseRecord accepted the item; rows() checks it first, so a refused item
    // fails there instead of in a lookup on a missing row 0.
    bool made = false;

    // startResult gets the same bytes parseRecord reads, and it comes before appendRows, because
    // row spans point into that text (parentAndNoResultsRows shows Span { 0, 2 } of "D9" reading
    // back as "D9").
    OneRow(const QByteArray &item, TabKind kind)
    {
        model.startResult(item, kind);
        if (const auto row = parseRecord(item, kind)) {
            // The one parsed row goes in as an array of length 1.
            model.appendRows(&*row, 1);
            made = true;
        }
    }

    // Turns a key of an expected list into text. "pic", "kind" and "platform" give enum values as
    // numbers. "cellN" reads the cell of column N, e.g. "cell3" → mid(4) = "3". Any other key is
    // read as "tagN", e.g. "tag8" → mid(3) = "8".
    QString value(const QString &key) const
    {
        if (key == u"pic")
            return QString::number(int(model.rowPicture(0)));
        if (key == u"kind")
            return QString::number(int(model.rowKind(0)));
        if (key == u"platform")
            return QString::number(int(model.platformMark(0)));
        if (key.startsWith(u"cell"))
            return model.cellText(0, key.mid(4).toInt());
        // A mistyped key falls through here too: "tg3".mid(3) is empty, toInt gives 0, so it
        // silently reads tag 0.
        return model.cellTag(0, key.mid(3).toInt());
    }
};

// Every attribute set. Size 1048576 is 1024 × 1024 and shows as "1.00 MB". The dates count seconds
// from the start of 1904: dmd 3600 shows as 01:00:00 and dcr 86400 as the next day.
const QByteArray kFull
    = R"(<record ppath="Backup:Docs:" name="Report.txt" itype="0" )"
      R"(disk="D7::/:::::/::x::/::y::/::Backup::/::z::/::BackupD" size="1048576" )"
      R"(dcr="86400" dmd="3600" vis="1" mt="TEXT" mc="ttxt"/>)";

// Gives the same number text value("pic") returns, so expected pictures compare as strings.
QString pic(RowPicture p)
{
    return QString::number(int(p));
}

} // namespace

class tst_ResultRows : public QObject
{
    Q_OBJECT
private slots:
    // C locale as default, so size and date texts such as "1.00 MB" or "1 Jan 1904" do not follow
    // the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void rows_data();
    void rows();
    void otherKindAddsNoRow();
    void parentAndNoResultsRows();
    void dateTextOfTheSystem();
    void itemsAreCutAtTheRightPlace_data();
    void itemsAreCutAtTheRightPlace();
};

void tst_ResultRows::rows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QStringList>("expected"); // "key=value": cellN, tagN, pic, kind

    // In a search list, cells 1 and 2 stay empty while their tags hold the platform mark and the
    // visibility value.
    QTest::newRow("search item, every attribute")
        << "search" << kFull
        << QStringList { "cell0=Report.txt", "tag0=Report.txt",
               "cell1=", "tag1=:", "cell2=", "tag2=1", "cell3=1.00 MB", "tag3=1048576",
               "cell4=1 Jan 1904 01:00:00", "tag4=3600", "cell5=2 Jan 1904 00:00:00", "tag5=86400",
               "cell6=TEXT", "tag6=", "cell7=ttxt", "tag7=", "cell8=Backup:Docs:", "tag8=Backup",
               "pic=" + pic(RowPicture::File), "platform=1" };
    // The kind is given in capitals, so this row passes only if tabKindFromText ignores case.
    QTest::newRow("browse item keeps the disk id in tag 7")
        << "BROWSE" << kFull << QStringList { "tag7=D7", "cell2=", "kind=0" };
    // Blank values become one space, a blank size shows "0 bytes", and a blank date shows the 1904
    // start. Tags 1 and 8 stay empty because the disk descriptor is empty.
    QTest::newRow("blank values become one blank")
        << "search"
        << QByteArray(
               R"(<record ppath="" name="" itype="" disk="" size="" dcr=" " dmd="" vis="" mt="" mc=""/>)")
        << QStringList { "cell0= ", "tag0= ", "cell3=0 bytes",
               "tag3= ", "tag4= ", "cell4=1 Jan 1904 00:00:00",
               "tag1=", "tag2= ", "cell6= ", "cell8= ", "tag8=", "pic=" + pic(RowPicture::File) };
    QTest::newRow("sizes: 1000 bytes")
        << "search" << QByteArray(R"(<record size="1000"/>)") << QStringList { "cell3=1000 bytes" };
    // 1000 still shows as bytes, while 1001 is divided by 1024: 1001 / 1024 = 0.9775 → "0.98 KB".
    // Likewise 1000000 / 1024 = 976.5625 → "976.56 KB".
    QTest::newRow("sizes: 1001") << "search" << QByteArray(R"(<record size="1001"/>)")
                                 << QStringList { "cell3=0.98 KB" };
    QTest::newRow("sizes: a million") << "search" << QByteArray(R"(<record size="1000000"/>)")
                                      << QStringList { "cell3=976.56 KB" };
    // The shown name is the part before the first colon, and tag 0 keeps the whole name. The next
    // rows cover halves equal apart from case (shown whole) and an empty first part (shown empty).
    QTest::newRow("display: colon at the end")
        << "search" << QByteArray(R"(<record name="Backup:"/>)")
        << QStringList { "cell0=Backup", "tag0=Backup:" };
    QTest::newRow("display: path") << "search" << QByteArray(R"(<record name="Backup:Data:x"/>)")
                                   << QStringList { "cell0=Backup" };
    QTest::newRow("display: equal halves, case ignored")
        << "search" << QByteArray(R"(<record name="Backup:BACKUP"/>)")
        << QStringList { "cell0=Backup:BACKUP" };
    QTest::newRow("display: empty first part")
        << "search" << QByteArray(R"(<record name=":Data"/>)") << QStringList { "cell0=" };
    QTest::newRow("alias in a search list") << "search" << QByteArray(R"(<record itype="2"/>)")
                                            << QStringList { "pic=" + pic(RowPicture::Alias) };
    QTest::newRow("folder") << "search" << QByteArray(R"(<record itype="1.7"/>)")
                            << QStringList { "pic=" + pic(RowPicture::Folder) };
    // In a browse list, vis "quil-disk" in any case makes a disk row (kind 1). Cell 2 shows the
    // disk id. A size that is not a number is shown as written, with an empty tag, and the dates
    // stay empty.
    QTest::newRow("disk row")
        << "browse"
        << QByteArray(
               R"(<record ppath="Mac HD:" name="Mac HD" itype="2" disk="D1::/:::::/::a::/::b::/::c::/::d::/::Mac HD text" size="12 GB" dcr="5" dmd="6" vis="Quil-Disk" mt="x" mc="y"/>)")
        << QStringList { "kind=1", "pic=" + pic(RowPicture::Disk), "cell0=Mac HD", "tag0=Mac HD",
               "cell2=D1", "tag2=", "cell3=12 GB",
               "tag3=", "tag4=", "cell4=", "cell6=", "tag1=:", "cell8=Mac HD:", "tag8=Mac HD text",
               "platform=1" };
    // A folder itype still gives the folder picture on a disk row.
    QTest::newRow("disk row of a folder")
        << "browse" << QByteArray(R"(<record itype="1" vis="quil-disk"/>)")
        << QStringList { "pic=" + pic(RowPicture::Folder) };
    QTest::newRow("quil-disk in a search list is an item")
        << "search" << QByteArray(R"(<record itype="2" vis="quil-disk"/>)")
        << QStringList { "kind=0", "pic=" + pic(RowPicture::Alias) };
    // Platform numbers follow tag 1, the mark: "asl" gives 4 here, "\" gives 2 below, and ":" in
    // kFull gives 1. With too few descriptor fields, tag 8 stays empty.
    QTest::newRow("spotlight mark")
        << "search" << QByteArray(R"(<record disk="asl****::/::****::/::/::/::x"/>)")
        << QStringList { "tag1=asl", "platform=4" };
    QTest::newRow("windows mark, short descriptor")
        << "search" << QByteArray(R"(<record disk="D2::/::\::/::c"/>)")
        << QStringList { "tag1=\\", "tag8=", "platform=2" };
    // Attributes are matched as whole names outside quoted values, and a "/>" inside quotes does
    // not close the item.
    QTest::newRow("attribute name inside a value is not read")
        << "search" << QByteArray(R"(<record name="notes mt=" mt="TEXT" mc="ttxt"/>)")
        << QStringList { "tag0=notes mt=", "cell6=TEXT", "cell7=ttxt" };
    QTest::newRow("attribute name at the end of a longer name is not read")
        << "search" << QByteArray(R"(<record xsize="9" size="5"/>)") << QStringList { "tag3=5" };
    QTest::newRow("/> inside quotes does not end the item")
        << "search" << QByteArray(R"(<record name="a/>b" size="7"/>)")
        << QStringList { "tag0=a/>b", "tag3=7" };
    QTest::newRow("upper-case attribute names")
        << "search" << QByteArray(R"(<RECORD NAME="x" Size="3"/>)")
        << QStringList { "tag0=x", "tag3=3" };
    // A missing close still yields a row; an unclosed value reads as blank.
    QTest::newRow("unclosed last item stops at its end")
        << "search" << QByteArray(R"(<record name="last" size="4")")
        << QStringList { "tag0=last", "tag3=4", "tag2= " };
    QTest::newRow("unclosed value reads as blank")
        << "search" << QByteArray(R"(<record name="a" mt="TE)")
        << QStringList { "tag0=a", "cell6= " };
    QTest::newRow("invisible") << "search" << QByteArray(R"(<record vis="0"/>)")
                               << QStringList { "tag2=0" };
}

void tst_ResultRows::rows()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, item);
    QFETCH(QStringList, expected);
    OneRow row(item, tabKindFromText(kind));
    QVERIFY(row.made);
    QCOMPARE(row.model.rowCount(), 1);
    // Each entry is split at its first '=', so a value holding '=' such as "notes mt=" stays
    // whole. The key is appended to both sides so a failed compare names it.
    for (const QString &e : expected) {
        const qsizetype eq = e.indexOf(u'=');
        const QString key = e.left(eq);
        QCOMPARE(row.value(key) + " <- " + key, e.mid(eq + 1) + " <- " + key);
    }
}

void tst_ResultRows::otherKindAddsNoRow()
{
    // Neither an unknown tab kind nor text without a record item yields a row.
    QVERIFY(!parseRecord(kFull, tabKindFromText(u"other")));
    QVERIFY(!parseRecord("no record here", TabKind::Search));
}

void tst_ResultRows::parentAndNoResultsRows()
{
    const QByteArray text = "D9";
    ResultModel model;
    model.startResult(text, TabKind::Browse);
    // The span covers "D9" in the result text, which is what ParentDiskIdTag reads back.
    model.appendParentRow(QStringLiteral("Backups:Photos:"), Span { 0, 2 });
    model.appendNoResultsRow();
    QCOMPARE(model.cellText(0, NameColumn), QStringLiteral("..:<--"));
    QCOMPARE(model.cellTag(0, FullNameTag), QString());
    QCOMPARE(model.cellTag(0, ParentPathTag), QStringLiteral("Backups:Photos:"));
    QCOMPARE(model.cellTag(0, ParentDiskIdTag), QStringLiteral("D9"));
    QCOMPARE(model.rowPicture(0), RowPicture::MotherDir);
    QCOMPARE(model.cellText(1, NameColumn), QStringLiteral("NO RESULTS"));
    QCOMPARE(model.rowPicture(1), RowPicture::None);
    // The "NO RESULTS" row has text only in the name column.
    for (int c = 1; c < ColumnCount; ++c) {
        QCOMPARE(model.cellText(1, c), QString());
        QCOMPARE(model.cellTag(1, c), QString());
    }
}

void tst_ResultRows::dateTextOfTheSystem()
{
    // The long time format's time-zone name is left out.
    const DateTextFormat us(QLocale(QLocale::English, QLocale::UnitedStates));
    // Time 0 is midnight on 1/1/04. Newer locale data put U+202F before AM, and the expected text
    // swaps it for a plain space.
    QCOMPARE(us.text(0), QStringLiteral("1/1/04 12:00:00\u202fAM").replace(u'\u202f', u' '));
    // 1904 is a leap year: 366 days reach 1 Jan 1905, and 61 more seconds give 00:01:01.
    QCOMPARE(DateTextFormat(QLocale::c()).text(86400.0 * 366 + 61),
        QStringLiteral("1 Jan 1905 00:01:01"));
}

void tst_ResultRows::itemsAreCutAtTheRightPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names"); // tag 0 of each accepted item, in order

    QTest::newRow("three records")
        << QByteArray(R"(<record name="a"/><record name="b"/> <record name="c"/>)")
        << QStringList { "a", "b", "c" };
    QTest::newRow("no quote: skipped")
        << QByteArray(R"(<record /><record name="b"/>)") << QStringList { "b" };
    QTest::newRow("record text inside a value")
        << QByteArray(R"(<record name="x<record name=&quot;y" size="1"/><record name="z"/>)")
        << QStringList { "x<record name=&quot;y", "z" };
    QTest::newRow("an unclosed item ends where the next begins")
        << QByteArray(R"(<record name="a" <record name="b"/>)") << QStringList { "a", "b" };
    QTest::newRow("unclosed quote at the end stops")
        << QByteArray(R"(<record name="a"/><record name="b)") << QStringList { "a" };
}

void tst_ResultRows::itemsAreCutAtTheRightPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QStringList got;
    qsizetype from = 0;
    int passes = 0;
    // Each pass must move past from, and the pass cap of 100 stops a cutter that never ends. Items
    // with no quote are skipped before they are parsed.
    while (const auto item = nextRecordItem(text, from)) {
        QVERIFY(item->end > from);
        QVERIFY(++passes < 100);
        from = item->end;
        if (!item->hasQuote)
            continue;
        const auto row = rowFromItem(text, *item, TabKind::Search);
        QVERIFY(row);
        if (row->name.isBlank())
            continue; // the unclosed "b" reads as blank: not a record of its own
        got << spanText(text, row->name);
    }
    QCOMPARE(got, names);
}

QTEST_GUILESS_MAIN(tst_ResultRows)
#include "tst_resultrows.moc"
