// Ordering of result rows: the model's sort as a click on a heading asks for it.
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "results/rowordering.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QtTest>
#include <numeric>

using namespace results;

Q_DECLARE_METATYPE(results::TabKind)

namespace {

// Packs the name cell, the sorted column's cell text and that cell's tag into the row input that
// compareRows takes, in that order. The second value is the one the fallback text order reads as
// `cell`.
CompareRowInput row(const QString &cell0, const QString &cell, const QString &tag)
{
    return { cell0, cell, tag };
}

// Fills a model with the rows the filler makes of the text (browse lists of folders get the
// parent row first).
void fill(ResultModel &model, const QByteArray &text, TabKind kind)
{
    // The model is started before any row is appended. The parent row, when parentRowOf gives one,
    // goes in before the records, so it is row 0 before any sort. When parentRowOf gives nothing,
    // the list holds only the filler's rows.
    model.startResult(text, kind);
    if (const auto parent = parentRowOf(text, kind))
        model.appendParentRow(parent->path, parent->diskId);
    model.appendRows(rowsFromRecords(text, kind));
}

// A record of a file named `name` with the attributes given; the others read "1".
QByteArray item(const QByteArray &name, const QByteArray &attributes)
{
    // Each of the eight names below that is not already written as `name=` in `attributes` is
    // appended with the value "1". For example, item("a", R"(size="900")") gives name="a"
    // itype="0" size="900" followed by ppath, disk, dcr, dmd, vis, mt and mc, each set to "1".
    QByteArray text = R"(<record name=")" + name + R"(" itype="0" )" + attributes;
    for (const char *attribute : { "ppath", "disk", "size", "dcr", "dmd", "vis", "mt", "mc" }) {
        if (!attributes.contains(QByteArray(attribute) + "="))
            text += QByteArray(" ") + attribute + R"(="1")";
    }
    return text + "/>";
}

// Chained arg() calls fill %1 to %5 in turn, so the name also forms the path "P<name>:". The date
// fills both dcr and dmd, and the type fills both mt and mc. For example, record("a", 1, 1, 0,
// "x") gives ppath="Pa:" size="1" dcr="0" dmd="0" vis="1" mt="x" mc="x".
QByteArray record(const QString &name, qint64 size, int vis, qint64 date, const QString &type)
{
    return QStringLiteral(R"(<record ppath="P%1:" name="%1" itype="0" disk="D::/:::" size="%2" )"
                          R"(dcr="%4" dmd="%4" vis="%3" mt="%5" mc="%5"/>)")
        .arg(name)
        .arg(size)
        .arg(vis)
        .arg(date)
        .arg(type)
        .toUtf8();
}

} // namespace

class tst_ResultOrdering : public QObject
{
    Q_OBJECT
private slots:
    // Pins the default locale to C, so any code that reads the default QLocale orders and formats
    // text the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void headerClickOrder_data();
    void headerClickOrder();
    void parentRowFirstEverywhere();
    void sizesByValue();
    void equalRowsKeepTheirOrder();
    void sortAgreesWithThePairHook();
    void selectionFollowsItsRow();
    void collationRanks_data();
    void collationRanks();
    void collationRanksFollowQCollator_data();
    void collationRanksFollowQCollator();
};

void tst_ResultOrdering::headerClickOrder_data()
{
    QTest::addColumn<TabKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("shown"); // the names in the order the list shows them

    const auto asc = Qt::AscendingOrder, desc = Qt::DescendingOrder;
    const QString parent = QString::fromUtf16(kParentRowText);
    // As text, "1000" sorts before "900". Expecting a before b in ascending order therefore shows
    // that sizes compare by value.
    const QByteArray a900 = item("a", R"(size="900")"), b1000 = item("b", R"(size="1000")");
    QTest::newRow("search size by value")
        << TabKind::Search << int(SizeColumn) << asc << a900 + b1000 << QStringList { "a", "b" };
    // The same pair given in the other order must give the same result, so the outcome rests on
    // the values and not on the input order.
    QTest::newRow("search size, reversed pair")
        << TabKind::Search << int(SizeColumn) << asc << b1000 + a900 << QStringList { "a", "b" };
    QTest::newRow("search size descending")
        << TabKind::Search << int(SizeColumn) << desc << a900 + b1000 << QStringList { "b", "a" };
    // Both records carry the same dmd value. The expected order is the input order b, a in both
    // directions, so a descending sort must not simply reverse an ascending one.
    const QByteArray sameDates = item("b", R"(dmd="900")") + item("a", R"(dmd="900")");
    QTest::newRow("search equal values keep their order")
        << TabKind::Search << int(ChangedColumn) << asc << sameDates << QStringList { "b", "a" };
    QTest::newRow("search equal values keep their order, descending")
        << TabKind::Search << int(ChangedColumn) << desc << sameDates << QStringList { "b", "a" };
    // The records differ only in their disk value. Under PlatformColumn they still keep their
    // input order b, a.
    const QByteArray marks = item("b", R"(disk="D::/:::")") + item("a", R"(disk="D::/::/")");
    QTest::newRow("search column 1: marks read 0")
        << TabKind::Search << int(PlatformColumn) << asc << marks << QStringList { "b", "a" };
    QTest::newRow("search name: text order")
        << TabKind::Search << int(NameColumn) << asc << item("b", "") + item("A", "")
        << QStringList { "A", "b" };
    // In plain code points, 'Z' (0x5A) comes before 'a' (0x61). Expecting "a:" first shows that
    // paths compare without regard to case.
    QTest::newRow("search path: text order")
        << TabKind::Search << int(PathColumn) << asc
        << item("a", R"(ppath="Z:")") + item("b", R"(ppath="a:")") << QStringList { "b", "a" };
    // Whatever the direction, the parent row stays above the records.
    QTest::newRow("browse parent ascending")
        << TabKind::Browse << int(SizeColumn) << asc << a900 << QStringList { parent, "a" };
    QTest::newRow("browse parent descending")
        << TabKind::Browse << int(SizeColumn) << desc << a900 << QStringList { parent, "a" };
    QTest::newRow("browse equal values keep their order")
        << TabKind::Browse << int(VisibilityColumn) << asc
        << item("b", R"(vis="1")") + item("a", R"(vis="1")") << QStringList { parent, "b", "a" };
    // A blank size counts as 0 and -1 is below it, so a comes before b.
    QTest::newRow("browse sizes by value: a blank reads 0")
        << TabKind::Browse << int(SizeColumn) << asc
        << item("b", R"(size="")") + item("a", R"(size="-1")") << QStringList { parent, "a", "b" };
    QTest::newRow("browse name: parent first ascending")
        << TabKind::Browse << int(NameColumn) << asc << item("b", "") + item("a", "")
        << QStringList { parent, "a", "b" };
    QTest::newRow("browse name: parent first descending")
        << TabKind::Browse << int(NameColumn) << desc << item("a", "") + item("b", "")
        << QStringList { parent, "b", "a" };
    // "Same" and "same" count as equal for the name column, so they keep their input order.
    QTest::newRow("browse name: equal texts keep their order")
        << TabKind::Browse << int(NameColumn) << asc << item("Same", "") + item("same", "")
        << QStringList { parent, "Same", "same" };
}

// A click on a heading sorts the model by that column; the rows are the filler's.
void tst_ResultOrdering::headerClickOrder()
{
    QFETCH(TabKind, kind);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QByteArray, records);
    QFETCH(QStringList, shown);
    ResultModel model;
    fill(model, records, kind);
    model.sort(column, order);
    QStringList names;
    // The parent row's name cell holds kParentRowText, which is why the browse rows above expect
    // `parent` first.
    for (int r = 0; r < model.rowCount(); ++r)
        names << model.cellText(r, NameColumn);
    QCOMPARE(names, shown);
}

void tst_ResultOrdering::parentRowFirstEverywhere()
{
    // The last record leaves out most attributes and has blank size, dates and vis, so every
    // column meets an empty value.
    QByteArray text;
    text += record("zeta", 5, 1, 300, "BBBB");
    text += record("Alpha", 900, 0, 100, "AAAA");
    text += record("mid", 1000, 1, 200, "CCCC");
    text += R"(<record name="blank" size="" dmd="" dcr="" vis=""/>)";
    ResultModel model;
    fill(model, text, TabKind::Browse);
    // Across every column and both directions, row 0 must stay the parent row. The count must stay
    // 5 (four records plus the parent), so sorting neither drops nor doubles a row.
    for (int column = 0; column < ColumnCount; ++column) {
        for (const auto order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            model.sort(column, order);
            QCOMPARE(model.rowKind(0), RowKind::Parent);
            QCOMPARE(model.rowCount(), 5);
        }
    }
    model.sort(NameColumn, Qt::DescendingOrder);
    QStringList names;
    // Starts at row 1 to leave out the parent row.
    for (int r = 1; r < model.rowCount(); ++r)
        names << model.cellText(r, NameColumn);
    QCOMPARE(names, QStringList({ "zeta", "mid", "blank", "Alpha" }));
}

void tst_ResultOrdering::sizesByValue()
{
    ResultModel model;
    // As text, "1000" would come before "900", so "small" first in ascending order shows
    // comparison by value.
    fill(model, record("big", 1000, 1, 0, "x") + record("small", 900, 1, 0, "x"), TabKind::Search);
    model.sort(SizeColumn, Qt::AscendingOrder);
    QCOMPARE(model.cellText(0, NameColumn), QStringLiteral("small"));
    model.sort(SizeColumn, Qt::DescendingOrder);
    QCOMPARE(model.cellText(0, NameColumn), QStringLiteral("big"));
}

void tst_ResultOrdering::equalRowsKeepTheirOrder()
{
    QByteArray text;
    // Names are padded to three digits, so n007 comes before n010. Name order then matches input
    // order, and every other value is the same in all 200 records.
    for (int i = 0; i < 200; ++i)
        text += record(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')), 7, 1, 9, "SAME");
    for (const TabKind kind : { TabKind::Search, TabKind::Browse }) {
        ResultModel model; // no parent row: every row is a record
        // Filled without parentRowOf, so row r must hold record n<r>.
        model.startResult(text, kind);
        model.appendRows(rowsFromRecords(text, kind));
        for (int column = 1; column < ColumnCount; ++column) {
            // record() builds each path from the name, so paths are not equal and would reorder
            // nothing.
            if (column == PathColumn)
                continue; // paths differ
            for (const auto order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
                // Each sort starts from the previous sort's result. Because all values tie, the
                // rows must stay in input order after every sort, descending ones included.
                model.sort(column, order);
                for (int r = 0; r < 200; ++r)
                    QCOMPARE(model.cellText(r, NameColumn),
                        QStringLiteral("n%1").arg(r, 3, 10, QLatin1Char('0')));
            }
        }
    }
}

void tst_ResultOrdering::sortAgreesWithThePairHook()
{
    // Wherever the hook gives a definite, antisymmetric answer, the sorted model agrees.
    QByteArray text;
    auto *rng = QRandomGenerator::global();
    // Names come from 30 values and sizes from 0 to 4000 in steps of 1000. Vis is 0 or 1, dates
    // fall on one of four day boundaries (86400 seconds apart) and there are three types, so ties
    // are frequent. The global generator gives different data on each run.
    for (int i = 0; i < 60; ++i) {
        text += record(QStringLiteral("f%1").arg(rng->bounded(30)), rng->bounded(5) * 1000,
            rng->bounded(2), rng->bounded(4) * 86400, QStringLiteral("T%1").arg(rng->bounded(3)));
    }
    const QCollator collator = textCollator();
    for (const TabKind kind : { TabKind::Search, TabKind::Browse }) {
        ResultModel model;
        fill(model, text, kind);
        for (int column = 0; column < ColumnCount; ++column) {
            if (kind == TabKind::Browse && column == CreatedColumn)
                continue; // creation dates sort by value, not by their text
            for (const auto order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
                model.sort(column, order);
                const bool ascending = order == Qt::AscendingOrder;
                auto input = [&](int r) {
                    return row(model.cellText(r, NameColumn), model.cellText(r, column),
                        model.cellTag(r, column));
                };
                // Only neighbouring rows are checked. A sorted list in which every neighbouring
                // pair is in order is in order as a whole.
                for (int i = 0; i + 1 < model.rowCount(); ++i) {
                    const auto a = input(i), b = input(i + 1);
                    auto forward = compareRows(kind, column, ascending, a, b, 0, collator);
                    auto backward = compareRows(kind, column, ascending, b, a, 0, collator);
                    // When the hook gives no answer, the pair is judged by collator order of the
                    // column text instead, and the backward answer is its negation.
                    if (!forward) { // the list's own text order
                        const int c = collator.compare(a.cell, b.cell);
                        forward = c > 0 ? 1 : c < 0 ? -1 : 0;
                        backward = -*forward;
                    }
                    // Ties and answers that are not antisymmetric are skipped. For the rest, the
                    // hook's answer is read in ascending sense, so its sign is flipped for
                    // descending. In either direction the upper row must then come first.
                    if (*forward == -*backward && *forward != 0) {
                        const int shown = ascending ? *forward : -*forward;
                        QVERIFY2(shown < 0,
                            qPrintable(QStringLiteral("column %1 rows %2,%3")
                                           .arg(column)
                                           .arg(i)
                                           .arg(i + 1)));
                    }
                }
            }
        }
    }
}

void tst_ResultOrdering::selectionFollowsItsRow()
{
    ResultModel model;
    fill(model, record("b", 2, 1, 0, "x") + record("a", 1, 1, 0, "x"), TabKind::Search);
    // A persistent index on "b", which is row 0 before the sort.
    const QPersistentModelIndex selected = model.index(0, NameColumn);
    model.sort(NameColumn, Qt::AscendingOrder);
    // "a" sorts first, so the index must move to row 1. This holds only if the sort updates
    // persistent indexes as it moves rows.
    QCOMPARE(selected.row(), 1);
    QCOMPARE(selected.data().toString(), QStringLiteral("b"));
}

void tst_ResultOrdering::collationRanks_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<quint32>>("ranks");

    // Ranks are dense and shared by equal texts. Under C, "" is 0 and "_x" is 1; "A" and "a" share
    // 2; "b" is 3, "B10" is 4 and "b9" is 5. "B10" ranks below "b9" because '1' is below '9' once
    // case is folded. '_' (0x5F) ranking below the letters fits folding to lower case, where 'a'
    // is 0x61.
    const QStringList mixed { "b", "A", "a", "", "B10", "b9", "_x" };
    QTest::newRow("C, ASCII: case folded, code points")
        << QLocale::c() << mixed << QList<quint32> { 3, 2, 2, 0, 4, 5, 1 };
    // Under C, accented letters rank above "f" because their code point (U+00E9) is above 'f',
    // while the two cases of É still share a rank.
    QTest::newRow("C, accented: case folded")
        << QLocale::c() << QStringList { "É", "é", "e", "f" } << QList<quint32> { 2, 2, 0, 1 };
    // Under en_US, case is ignored, but the accent still separates é from E, placing it just after
    // E and before f.
    QTest::newRow("en_US collation, case ignored")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << QStringList { "b", "A", "a", "é", "E", "f" } << QList<quint32> { 1, 0, 0, 3, 2, 4 };
}

void tst_ResultOrdering::collationRanks()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    QFETCH(QList<quint32>, ranks);
    // The UTF-8 copies are kept in `bytes` for the whole call, because the views only point into
    // them.
    std::vector<QByteArray> bytes;
    for (const QString &t : texts)
        bytes.push_back(t.toUtf8());
    std::vector<QByteArrayView> views(bytes.begin(), bytes.end());
    const std::vector<quint32> got = results::collationRanks(views, locale);
    QCOMPARE(QList<quint32>(got.begin(), got.end()), ranks);
}

void tst_ResultOrdering::collationRanksFollowQCollator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArrayList>("texts");

    // The empty text appears twice, so equal texts must come out with equal ranks. The list is run
    // under each of the six locales that follow.
    const QByteArrayList tricky { "", "", "a", "A", "b", "B", "é", "É", "e\xcc\x81", "E", "f", "ß",
        "ss", "SS", "æ", "ae", "å", "z", "ö", "o", "ø", "1", "10", "2", "02", "a1", "a10", "a2",
        "-a", "a-", "_a", " a", "a b", "ab", ".txt", "a.txt", "A.TXT", "\x01",
        "\x01"
        "a",
        "a\x01", "\xe2\x80\x8b", "\xd0\x96\xd1\x83\xd0\xba", "\xd0\xb6\xd1\x83\xd0\xba",
        "\xce\xb1\xce\xb2", "\xce\x91\xce\x92", "\xe6\x97\xa5\xe6\x9c\xac", "\xe3\x81\x8b",
        "\xe3\x82\xab", "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a", "\xf0\x9f\x98\x80", "\xff", "\xc3",
        "a\xff"
        "b",
        "i", "I", "\xc4\xb1", "\xc4\xb0" };
    const char *const languages[] = { "en_US", "de_DE", "sv_SE", "tr_TR", "ja_JP", "fr_CA" };
    for (const char *name : languages)
        QTest::newRow(name) << QLocale(QLatin1String(name)) << tricky;

    // Long shared starts, texts that end inside the part compared first, and enough texts
    // for the keys and the sort to be split between threads.
    const char *const starts[]
        = { "Document ", "document ", "DOCUMENT-", "Docu\xcc\x88ment ", "Document", "Doc" };
    const char *const ends[] = { "", " final", " final version.txt", ".TXT", "\x01", "e\xcc\x81" };
    QByteArrayList many;
    // i % 6 and i / 6 % 6 cycle apart, so every start meets every end. For i = 1, n = 7919 % 4099
    // = 3820. Since 3820 % 3 is 1, the text is "document 3820". For i = 0, n is 0, 0 % 3 is 0, and
    // the text is "Document 0".
    for (int i = 0; i < 60000; ++i) {
        const int n = (i * 7919) % 4099;
        many << QByteArray(starts[i % 6]) + QByteArray::number(n % 3 ? n : n * 1000)
                + ends[i / 6 % 6];
    }
    // A text that is a prefix of many others in the list.
    many << "Doc";
    QTest::newRow("en_US, many alike") << QLocale(QLocale::English, QLocale::UnitedStates) << many;
}

void tst_ResultOrdering::collationRanksFollowQCollator()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArrayList, texts);
    // The ranks that QCollator's comparison gives, as the pair hook uses it.
    const QCollator collator = textCollator(locale);
    QStringList strings;
    for (const QByteArray &t : texts)
        strings << QString::fromUtf8(t);
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort is not stable, but the ranks below do not depend on how equal texts fall among
    // themselves.
    std::sort(order.begin(), order.end(),
        [&](int a, int b) { return collator.compare(strings[a], strings[b]) < 0; });
    QList<quint32> expected(texts.size());
    quint32 rank = 0;
    // The rank rises only between sorted neighbours that the collator finds unequal. This gives
    // dense ranks that equal texts share, the same shape collationRanks returns.
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (i > 0 && collator.compare(strings[order[i - 1]], strings[order[i]]) != 0)
            ++rank;
        expected[order[i]] = rank;
    }

    const std::vector<QByteArrayView> views(texts.begin(), texts.end());
    // Both collationRanks and collatorRanks must give exactly the ranks built above for every row
    // of data.
    const std::vector<quint32> direct = results::collationRanks(views, locale);
    QCOMPARE(QList<quint32>(direct.begin(), direct.end()), expected);
    // The way taken when ICU has no collator for the locale gives the same.
    const std::vector<quint32> fallback = results::collatorRanks(views, locale);
    QCOMPARE(QList<quint32>(fallback.begin(), fallback.end()), expected);
}

QTEST_GUILESS_MAIN(tst_ResultOrdering)
#include "tst_resultordering.moc"
