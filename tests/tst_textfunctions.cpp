// The text functions and the number, date and byte-text helpers under them.
#include "platform/bytetext.h"
#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "settings/textfunctions.h"

#include <QtTest>
#include <limits>

class TestTextFunctions : public QObject
{
    Q_OBJECT
private slots:
    void killBadChars_data();
    void killBadChars();
    void sizeFormat_data();
    void sizeFormat();
    void parentPath_data();
    void parentPath();
    void leadingNumber_data();
    void leadingNumber();
    void saturation();
    void dateSecondsRoundTrip_data();
    void dateSecondsRoundTrip();
    void textHelpersIgnoreCase();
    void blankTexts_data();
    void blankTexts();
    void sqlQuoting_data();
    void sqlQuoting();
    void byteSearch_data();
    void byteSearch();
    void whiteSpaceBytes_data();
    void whiteSpaceBytes();
    void byteCase();
};

// Each of ' " % is replaced by its own :: code, in place and in order; text without them,
// including empty text, comes back unchanged.
void TestTextFunctions::killBadChars_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("percent") << "100%"
                             << "100::/PE/::";
    QTest::newRow("all three") << "'\"%"
                               << "::/AP/::::/UV/::::/PE/::";
    QTest::newRow("plain") << "report.txt"
                           << "report.txt";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextFunctions::killBadChars()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(gfs::killBadChars(in), out);
}

// Sizes up to 1000 are shown as whole bytes. Larger sizes are divided by 1024 steps and shown with
// two decimals: 1001/1024 = 0.9775 gives "0.98 KB".
void TestTextFunctions::sizeFormat_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0 bytes";
    QTest::newRow("1000") << 1000.0 << "1000 bytes";
    QTest::newRow("1001") << 1001.0 << "0.98 KB";
    QTest::newRow("1536") << 1536.0 << "1.50 KB";
    // Each unit is used up to 1000 of itself: 1e6/1024 = 976.56 stays in KB, while 1e6+1 moves to
    // MB as 1000001/1048576 = 0.95.
    QTest::newRow("1e6") << 1000000.0 << "976.56 KB";
    QTest::newRow("1e6+1") << 1000001.0 << "0.95 MB";
    QTest::newRow("1048576") << 1048576.0 << "1.00 MB";
    QTest::newRow("1e9") << 1000000000.0 << "953.67 MB";
    QTest::newRow("1e9+1") << 1000000001.0 << "0.93 GB";
    QTest::newRow("5 GiB") << 5368709120.0 << "5.00 GB";
    // GB is the largest unit and no digit grouping is added, so 1000 GiB shows as "1000.00 GB".
    QTest::newRow("1000 GiB, no separators") << 1073741824000.0 << "1000.00 GB";
    QTest::newRow("negative") << -5.0 << "-5 bytes";
    // -0.2 rounds to zero and must show as "0 bytes", not "-0 bytes".
    QTest::newRow("small negative is not -0") << -0.2 << "0 bytes";
}

void TestTextFunctions::sizeFormat()
{
    QFETCH(double, size);
    QFETCH(QString, text);
    QCOMPARE(gfs::sizeFormatModifier(size), text);
}

void TestTextFunctions::parentPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("parent");
    QTest::newRow("folder") << "a:b:c:"
                            << ":"
                            << "a:b:";
    // When the path does not end with the separator, two levels are dropped: "a:b:c" gives "a:".
    QTest::newRow("no closing separator loses two") << "a:b:c"
                                                    << ":"
                                                    << "a:";
    QTest::newRow("top folder") << "a:"
                                << ":"
                                << "";
    QTest::newRow("single") << "a"
                            << ":"
                            << "";
    QTest::newRow("empty") << ""
                           << ":"
                           << "";
    QTest::newRow("unix folder") << "/Users/x/"
                                 << "/"
                                 << "/Users/";
    QTest::newRow("unix second level") << "/Users/"
                                       << "/"
                                       << "/";
    // A root, a single name or an empty path has no parent and gives empty text.
    QTest::newRow("unix root") << "/"
                               << "/"
                               << "";
    QTest::newRow("long separator") << "a::/::b::/::c::/::"
                                    << "::/::"
                                    << "a::/::b::/::";
    // An empty separator gives empty text, even for a path that has parents.
    QTest::newRow("empty separator") << "a:b:"
                                     << ""
                                     << "";
}

void TestTextFunctions::parentPath()
{
    QFETCH(QString, path);
    QFETCH(QString, separator);
    QFETCH(QString, parent);
    QCOMPARE(gfs::getParrentPath(path, separator), parent);
}

// Only a leading plain decimal number is read, after leading blanks. Reading stops at the first
// character that does not fit, so "1e5" gives 1 and "0x10" gives 0.
void TestTextFunctions::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "7000" << 7000.0;
    QTest::newRow("trailing letters") << "7000x" << 7000.0;
    QTest::newRow("letters") << "x" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-1" << -1.0;
    QTest::newRow("fraction") << "0.5" << 0.5;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("no hex") << "0x10" << 0.0;
    QTest::newRow("no inf") << "inf" << 0.0;
    QTest::newRow("no exponent") << "1e5" << 1.0;
}

void TestTextFunctions::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(platform::leadingNumber(text), value);
}

// Values out of range are clamped to the limits of the target type, NaN becomes 0, and fractions
// are cut toward zero, so -7.9 gives -7.
void TestTextFunctions::saturation()
{
    QCOMPARE(platform::leadingInt32(u"99999999999999"), std::numeric_limits<qint32>::max());
    QCOMPARE(platform::leadingInt32(u"-99999999999999"), std::numeric_limits<qint32>::min());
    QCOMPARE(platform::toInt64(1e30), std::numeric_limits<qint64>::max());
    QCOMPARE(platform::toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(platform::toInt32(-7.9), -7);
}

// Seconds are counted from 1904-01-01 00:00 wall clock. For 2001: 97 years with 25 leap days is
// 35430 days, and 35430 × 86400 = 3061152000.
void TestTextFunctions::dateSecondsRoundTrip_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("epoch") << QDate(1904, 1, 1) << QTime(0, 0) << qint64(0);
    QTest::newRow("next day") << QDate(1904, 1, 2) << QTime(0, 0, 1) << qint64(86401);
    QTest::newRow("2001") << QDate(2001, 1, 1) << QTime(0, 0) << qint64(3061152000);
    // A wall-clock hour that a daylight-saving change skips in many zones stays as written.
    QTest::newRow("dst gap") << QDate(2024, 3, 31) << QTime(2, 30) << qint64(3794697000);
    // The second before the epoch is -1, so times before 1904 come out negative.
    QTest::newRow("before epoch") << QDate(1903, 12, 31) << QTime(23, 59, 59) << qint64(-1);
}

void TestTextFunctions::dateSecondsRoundTrip()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(qint64, seconds);
    QCOMPARE(platform::dateSecondsFromWallClock(date, time), seconds);
    // Converting back must give exactly the starting date and time, including the hour that a
    // daylight-saving change skips.
    const platform::WallClock back = platform::wallClockFromDateSeconds(double(seconds));
    QCOMPARE(back.date, date);
    QCOMPARE(back.time, time);
}

// Each helper ignores case: the search from index 3 finds "C" at 5, and only the first "X" is
// replaced while the later "x" stays.
void TestTextFunctions::textHelpersIgnoreCase()
{
    QVERIFY(platform::textEquals(u"Office", u"OFFICE"));
    QCOMPARE(platform::textFind(u"abcABC", u"C", 3), 5);
    QCOMPARE(platform::textReplaceFirst("aXbxc", u"x", "-"), QString("a-bxc"));
    // A trailing separator gives a trailing empty field, so splitting "a****b****" yields three
    // parts.
    QCOMPARE(platform::textSplit("a****b****", "****"), QStringList({ "a", "b", "" }));
    // Fields are counted from 1; asking for a field past the last one gives empty text instead of
    // failing.
    QCOMPARE(platform::textField("a****b", "****", 3), QString());
    QCOMPARE(platform::textField("office****192.168.1.20****7000", "****", 3), QString("7000"));
}

// Empty text, tab, line break, vertical tab and no-break space all count as blank; any other
// character such as "." does not.
void TestTextFunctions::blankTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("spaces") << "   " << true;
    QTest::newRow("tab, line break, vertical tab") << "\t\r\n\v" << true;
    QTest::newRow("no-break space") << QStringLiteral("\u00a0") << true;
    QTest::newRow("a letter among blanks") << " x " << false;
    QTest::newRow("a dot") << "." << false;
}

void TestTextFunctions::blankTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QCOMPARE(platform::isBlank(text), blank);
}

// doubled is the value with every ' doubled; literal is that text inside single quotes. Quotes
// already doubled are doubled again, and double quotes stay as they are.
void TestTextFunctions::sqlQuoting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("doubled");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "plain"
                           << "plain"
                           << "'plain'";
    QTest::newRow("empty") << ""
                           << ""
                           << "''";
    QTest::newRow("one quote") << "'"
                               << "''"
                               << "''''";
    QTest::newRow("quotes, doubled ones too") << "Bob's '' x"
                                              << "Bob''s '''' x"
                                              << "'Bob''s '''' x'";
    // Once the quote is doubled, the whole value stays inside the single quoted literal.
    QTest::newRow("a value that tries to end the string") << "' OR 1=1 --"
                                                          << "'' OR 1=1 --"
                                                          << "''' OR 1=1 --'";
    QTest::newRow("double quotes stay") << "a\"b"
                                        << "a\"b"
                                        << "'a\"b'";
}

void TestTextFunctions::sqlQuoting()
{
    QFETCH(QString, value);
    QFETCH(QString, doubled);
    QFETCH(QString, literal);
    QCOMPARE(platform::doubledSingleQuotes(value), doubled);
    QCOMPARE(platform::sqlStringLiteral(value), literal);
}

// Matching ignores case only for ASCII letters. findBytes searches from a start index,
// findLastBytes returns the last match in the whole haystack, and -1 means no match.
void TestTextFunctions::byteSearch_data()
{
    QTest::addColumn<QByteArray>("haystack");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("first"); // findBytes from `from`
    QTest::addColumn<int>("last"); // findLastBytes over the whole haystack

    QTest::newRow("tag, other case")
        << QByteArray("xx<RESULT>yy") << QByteArray("<result>") << 0 << 2 << 2;
    // In "a Records b records" the lowercase "records" starts at 12: "a Records " is 10 bytes,
    // then "b" and a space.
    QTest::newRow("letter first") << QByteArray("a Records b records") << QByteArray("RECORDS") << 0
                                  << 2 << 12;
    QTest::newRow("from skips the first")
        << QByteArray("<a><A>") << QByteArray("<a>") << 1 << 3 << 3;
    // A negative start counts as 0. A start past the end finds nothing, while the last match is
    // still found at 0.
    QTest::newRow("negative from is 0") << QByteArray("<a>") << QByteArray("<A>") << -5 << 0 << 0;
    QTest::newRow("from past the end") << QByteArray("<a>") << QByteArray("<a>") << 4 << -1 << 0;
    QTest::newRow("longer needle") << QByteArray("<a") << QByteArray("<a>") << 0 << -1 << -1;
    // An empty needle matches at the start index (2) and, for the last match, at the haystack
    // length (3).
    QTest::newRow("empty needle") << QByteArray("abc") << QByteArray() << 2 << 2 << 3;
    QTest::newRow("only A-Z fold, not Latin-1")
        << QByteArray("\xc0x") << QByteArray("\xe0x") << 0 << -1 << -1;
    QTest::newRow("only A-Z fold, not UTF-8")
        << QByteArray("caf\xc3\x89") << QByteArray("caf\xc3\xa9") << 0 << -1 << -1;
    QTest::newRow("@ and ` are not letters")
        << QByteArray("@`") << QByteArray("`@") << 0 << -1 << -1;
}

void TestTextFunctions::byteSearch()
{
    QFETCH(QByteArray, haystack);
    QFETCH(QByteArray, needle);
    QFETCH(int, from);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(platform::findBytes(haystack, needle, from), qsizetype(first));
    QCOMPARE(platform::findLastBytes(haystack, needle), qsizetype(last));
}

// Three sets of whitespace are checked: all six of C's, only space, tab, line feed and carriage
// return, and only space and tab.
void TestTextFunctions::whiteSpaceBytes_data()
{
    QTest::addColumn<char>("c");
    QTest::addColumn<bool>("asciiSpace"); // C's six
    QTest::addColumn<bool>("xmlSpace"); // XML's four
    QTest::addColumn<bool>("spaceOrTab"); // what the number readers skip
    QTest::newRow("space") << ' ' << true << true << true;
    QTest::newRow("tab") << '\t' << true << true << true;
    QTest::newRow("line feed") << '\n' << true << true << false;
    QTest::newRow("carriage return") << '\r' << true << true << false;
    QTest::newRow("vertical tab") << '\v' << true << false << false;
    QTest::newRow("form feed") << '\f' << true << false << false;
    QTest::newRow("NUL") << '\0' << false << false << false;
    QTest::newRow("letter") << 'a' << false << false << false;
    QTest::newRow("Latin-1 no-break space") << '\xa0' << false << false << false;
}

void TestTextFunctions::whiteSpaceBytes()
{
    QFETCH(char, c);
    QFETCH(bool, asciiSpace);
    QFETCH(bool, xmlSpace);
    QFETCH(bool, spaceOrTab);
    QCOMPARE(platform::isAsciiSpace(c), asciiSpace);
    QCOMPARE(platform::isXmlSpace(c), xmlSpace);
    QCOMPARE(platform::isSpaceOrTab(QLatin1Char(c)), spaceOrTab);
    // A run of three of the same byte is blank exactly when the byte is an ASCII space, with or
    // without spaces around it; an empty array counts as blank.
    const QByteArray run(3, c);
    QCOMPARE(platform::isBlankBytes(run), asciiSpace);
    QCOMPARE(platform::isBlankBytes(" " + run + " "), asciiSpace);
    QVERIFY(platform::isBlankBytes(QByteArray()));
}

// Only A–Z and a–z change case; '[' and '{' sit right next to those ranges and must stay the same,
// and so must the high bytes.
void TestTextFunctions::byteCase()
{
    QCOMPARE(platform::asciiLower('Q'), 'q');
    QCOMPARE(platform::asciiLower('['), '[');
    QCOMPARE(platform::asciiLower('\xc9'), '\xc9');
    QCOMPARE(platform::asciiUpper('q'), 'Q');
    QCOMPARE(platform::asciiUpper('{'), '{');
    QVERIFY(platform::isAsciiLetter('z') && platform::isAsciiLetter('A'));
    QVERIFY(!platform::isAsciiLetter('@') && !platform::isAsciiLetter('\xe9'));
    QVERIFY(platform::equalsIgnoringAsciiCase("Quil-Disk", "quil-disk"));
    QVERIFY(!platform::equalsIgnoringAsciiCase("quil", "quil-disk"));
    QVERIFY(!platform::equalsIgnoringAsciiCase("\xc9", "\xe9"));
    // Only the given number of bytes are compared, so "PPATH=" matches "ppath" over 5 bytes.
    QVERIFY(platform::equalsFolded("PPATH=", "ppath", 5));
    QVERIFY(!platform::equalsFolded("PPATX", "ppath", 5));
    QVERIFY(platform::isAsciiBytes("plain <text/>"));
    QVERIFY(platform::isAsciiBytes(""));
    QVERIFY(!platform::isAsciiBytes("caf\xc3\xa9"));
    // A single high byte after 200 ASCII bytes still makes the array non-ASCII.
    QVERIFY(!platform::isAsciiBytes(QByteArray(200, 'a') + '\x80'));
}

QTEST_GUILESS_MAIN(TestTextFunctions)
#include "tst_textfunctions.moc"
