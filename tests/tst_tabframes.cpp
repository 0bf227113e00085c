// What only a tab knows of its request: its tab id and its list's headings.
#include "mainwindow/tabframes.h"

#include <QtTest>

using namespace tabframes;

class TestTabFrames : public QObject
{
    Q_OBJECT
private slots:
    void tabIds_data();
    void tabIds();
    void headings_data();
    void headings();
};

// Each id is four parts joined by %%__''''__%%: the date text, the phrase, the counter, and the
// last argument unchanged.
void TestTabFrames::tabIds_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("id");
    const QString w = QStringLiteral("2009-05-17 14:03:27::::0");
    QTest::newRow("plain") << "PHRASE" << 2
                           << "2009-05-17 14:03:27%%__''''__%%PHRASE%%__''''__%%2%%__''''__%%" + w;
    // An empty phrase leaves two separators directly next to each other.
    QTest::newRow("empty phrase") << "" << 1
                                  << "2009-05-17 14:03:27%%__''''__%%%%__''''__%%1%%__''''__%%" + w;
    // A double quote would end the id early where the server echoes it in an attribute.
    QTest::newRow("double quotes escaped")
        << "name = \"a\"" << 12
        << "2009-05-17 14:03:27%%__''''__%%name = ::/UV/::a::/UV/::%%__''''__%%12%%__''''__%%" + w;
    // Apostrophes and percent signs pass through unchanged; only double quotes are replaced.
    QTest::newRow("apostrophes kept")
        << "name LIKE '%x%'" << 3
        << "2009-05-17 14:03:27%%__''''__%%name LIKE '%x%'%%__''''__%%3%%__''''__%%" + w;
}

void TestTabFrames::tabIds()
{
    QFETCH(QString, phrase);
    QFETCH(int, counter);
    QFETCH(QString, id);
    QCOMPARE(tabId(QStringLiteral("2009-05-17 14:03:27"), phrase, counter,
                 QStringLiteral("2009-05-17 14:03:27::::0")),
        id);
}

// Headings are split on ';'. Blank headings such as " " are kept as they are.
void TestTabFrames::headings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nine") << "Name; ; ;Size;Changed;Created;MacType;MacCreator;Path"
                          << QStringList { "Name", " ", " ", "Size", "Changed", "Created",
                                 "MacType", "MacCreator", "Path" };
    // Eight or ten fields, compared with the nine that are asked for, give an empty list instead
    // of a partial one.
    QTest::newRow("eight") << "Name; ;Size;Changed;Created;MacType;MacCreator;Path"
                           << QStringList();
    QTest::newRow("ten") << "Name; ; ; ;Size;Changed;Created;MacType;MacCreator;Path"
                         << QStringList();
}

void TestTabFrames::headings()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // The 9 is the exact number of headings the text must have.
    QCOMPARE(tabframes::headings(text, 9), expected);
}

QTEST_GUILESS_MAIN(TestTabFrames)
#include "tst_tabframes.moc"
