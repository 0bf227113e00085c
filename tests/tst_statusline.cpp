// The status field's text for a list's selection: plain text with a bold head.
#include "results/statusline.h"

#include <QtTest>

using namespace results;

// Needed so TabKind can be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(results::TabKind)

class tst_StatusLine : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void tst_StatusLine::text_data()
{
    QTest::addColumn<TabKind>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("parentRow");
    QTest::addColumn<QStringList>("cells"); // name, path, mark, parent path, disk text
    QTest::addColumn<QString>("expected");
    // The number of leading characters of the text that are bold. In every row it equals the
    // length of the disk text, so an empty disk text gives 0.
    QTest::addColumn<int>("bold");

    const QStringList none;
    // With nothing selected, the text is only the row count and nothing is bold.
    QTest::newRow("empty list") << TabKind::Browse << 0 << false << false << none << "0" << 0;
    QTest::newRow("13 rows, nothing selected")
        << TabKind::Search << 13 << false << false << none << "13" << 0;
    // A parent row reads "Get parrent - " followed by the parent path, with no bold part even when
    // a path is present.
    QTest::newRow("parent row") << TabKind::Browse << 5 << true << true
                                << QStringList { "..:<--", "", "", "Backups:Photos:", "" }
                                << "Get parrent - Backups:Photos:" << 0;
    QTest::newRow("parent row at the top of its disk")
        << TabKind::Browse << 5 << true << true << QStringList { "..:<--", "", "", "", "" }
        << "Get parrent - " << 0;
    // The path already ends with the one-character mark, so the mark is not added again before the
    // name.
    QTest::newRow("path ends with the separator")
        << TabKind::Browse << 5 << true << false
        << QStringList { "a.jpg", "Backups:Photos:", ":", "", "Backups" }
        << "Backups - Backups:Photos:a.jpg" << 7;
    QTest::newRow("separator added")
        << TabKind::Search << 5 << true << false
        << QStringList { "x.txt", "/home/ann", "/", "", "Disk2" } << "Disk2 - /home/ann/x.txt" << 5;
    // In a search tab the mark "ASL" is not put between path and name, which gives
    // "/home/annx.txt".
    QTest::newRow("spotlight joins directly")
        << TabKind::Search << 5 << true << false
        << QStringList { "x.txt", "/home/ann", "ASL", "", "D" } << "D - /home/annx.txt" << 1;
    // In a browse tab the two-character mark is added even though "p::" already ends with it,
    // which gives "p::::x".
    QTest::newRow("browse keeps a long separator")
        << TabKind::Browse << 5 << true << false << QStringList { "x", "p::", "::", "", "D" }
        << "D - p::::x" << 1;
    // In a browse tab "asl" is added like any other mark: "p" + "asl" + "x".
    QTest::newRow("browse does not treat asl specially")
        << TabKind::Browse << 5 << true << false << QStringList { "x", "p", "asl", "", "" }
        << " - paslx" << 0;
    QTest::newRow("NO RESULTS selected")
        << TabKind::Search << 1 << true << false << QStringList { "NO RESULTS", "", "", "", "" }
        << " - NO RESULTS" << 0;
    // The markup is counted and returned as plain characters: "<i>D&amp;</i>" is 13 characters
    // long, so bold is 13.
    QTest::newRow("markup stays text")
        << TabKind::Search << 1 << true << false
        << QStringList { "<b>x</b>", "/a/", "/", "", "<i>D&amp;</i>" }
        << "<i>D&amp;</i> - /a/<b>x</b>" << 13;
}

void tst_StatusLine::text()
{
    QFETCH(TabKind, kind);
    QFETCH(int, rows);
    QFETCH(bool, selected);
    QFETCH(bool, parentRow);
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);
    QFETCH(int, bold);
    SelectedRow row;
    if (selected) {
        // Only the picture decides whether the row is treated as a parent row; the cell values are
        // filled in either way.
        row.picture = parentRow ? RowPicture::MotherDir : RowPicture::File;
        row.name = cells[0];
        row.path = cells[1];
        row.mark = cells[2];
        row.parentPath = cells[3];
        row.diskText = cells[4];
    }
    // statusLine gives back something that can be empty; here it must hold a line for Browse and
    // Search tabs.
    const auto line = statusLine(kind, rows, selected ? &row : nullptr);
    QVERIFY(line);
    QCOMPARE(line->text, expected);
    QCOMPARE(line->boldLength, bold);
    // A tab of kind Other gets no line, whatever the rows or selection.
    QVERIFY(!statusLine(TabKind::Other, rows, selected ? &row : nullptr));
}

QTEST_GUILESS_MAIN(tst_StatusLine)
#include "tst_statusline.moc"
