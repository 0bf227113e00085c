// Request frames: the connection cycle's, a new tab's search and browse requests and its
// browse template, and the local address they carry.
#include "link/connection.h"
#include "link/frames.h"

#include <QHostAddress>
#include <QtTest>

using namespace quillink;

// Checks the frame-building functions with no windows involved, which is why the GUI-less main is
// used at the end.
class tst_frames : public QObject
{
    Q_OBJECT
private slots:
    void cycleFrames_data();
    void cycleFrames();
    void ticketIsAlwaysEmpty();
    void composeKeepsEmptyLastField();
    void searchFrames_data();
    void searchFrames();
    void browseFrameAndTemplate();
    void localAddressBeforeConnect_data();
    void localAddressBeforeConnect();
};

void tst_frames::cycleFrames_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    // A cycle frame has eight fields: prefix, verb, local address, user, then four empty fields,
    // so seven separators appear.
    QTest::newRow("ping") << "ping"
                          << "LOCAL"
                          << "USER"
                          << "QuIl]':'[quil-ping]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[";
    QTest::newRow("getlist") << "getlist"
                             << "LOCAL"
                             << "USER"
                             << "QuIl]':'[quil-getlist]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[";
    // An empty user still keeps its field, so the separator count stays at seven.
    QTest::newRow("ping, empty user") << "ping"
                                      << "10.0.0.5"
                                      << ""
                                      << "QuIl]':'[quil-ping]':'[10.0.0.5]':'[]':'[]':'[]':'[]':'[";
    // A non-ASCII user and an IPv6 local address pass through unchanged.
    QTest::newRow("non-ASCII user") << "getlist"
                                    << "::1"
                                    << "Ján"
                                    << "QuIl]':'[quil-getlist]':'[::1]':'[Ján]':'[]':'[]':'[]':'[";
}

void tst_frames::cycleFrames()
{
    QFETCH(QString, verb);
    QFETCH(QString, local);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    // verb picks the builder; anything other than "ping" goes to getlistFrame.
    const QString frame = verb == "ping" ? pingFrame(local, user) : getlistFrame(local, user);
    QCOMPARE(frame, expected);
    QCOMPARE(frame.count(kFrameSeparator), 7);
}

void tst_frames::ticketIsAlwaysEmpty()
{
    // Both a null argument and a non-empty one give an empty result.
    QCOMPARE(gfs::urobticket(QString()), QString());
    QCOMPARE(gfs::urobticket(QStringLiteral("anything")), QString());
}

void tst_frames::composeKeepsEmptyLastField()
{
    // The empty last field still leaves a trailing separator, so a split would not lose it.
    QCOMPARE(composeFrame({ "QuIl", "quil-search", "L", "U", "", "1::2", "PHRASE", "TAB", "" }),
        QStringLiteral("QuIl]':'[quil-search]':'[L]':'[U]':'[]':'[1::2]':'[PHRASE]':'[TAB]':'["));
}

void tst_frames::searchFrames_data()
{
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("frame");
    // Nine parts either way: prefix, verb, local, user, an empty field, databases, phrase, tab id
    // and the spotlight field, which is empty without spotlight.
    QTest::newRow("no spotlight")
        << ""
        << "QuIl]':'[quil-search]':'[LOCAL]':'[USER]':'[]':'[DBS]':'[PHRASE]':'[TABID]':'[";
    QTest::newRow("spotlight")
        << "SPOT"
        << "QuIl]':'[quil-search]':'[LOCAL]':'[USER]':'[]':'[DBS]':'[PHRASE]':'[TABID]':'[SPOT";
}

void tst_frames::searchFrames()
{
    QFETCH(QString, spot);
    QFETCH(QString, frame);
    const RequestFields r { QStringLiteral("LOCAL"), QStringLiteral("USER"), QString() };
    const QString built = searchFrame(
        r, QStringLiteral("DBS"), QStringLiteral("PHRASE"), QStringLiteral("TABID"), spot);
    QCOMPARE(built, frame);
    QCOMPARE(built.split(QStringLiteral("]':'[")).size(), 9);
}

void tst_frames::browseFrameAndTemplate()
{
    const RequestFields r { QStringLiteral("LOCAL"), QStringLiteral("USER"), QString() };
    const QString frame = browseFrame(r, QStringLiteral("DB"), QStringLiteral("TABID"));
    QCOMPARE(frame,
        QStringLiteral("QuIl]':'[quil-browse]':'[LOCAL]':'[USER]':'[]':'[DB]':'["
                       "SELECT * FROM disks ORDER BY disk ASC;''''';getdisks]':'[TABID"));
    // Eight parts: prefix, verb, local, user, an empty field, database, query and tab id.
    QCOMPARE(frame.split(QStringLiteral("]':'[")).size(), 8);
    const QString templ = browseTemplate(r, QStringLiteral("DB"), QStringLiteral("TABID"));
    QCOMPARE(templ,
        QStringLiteral("QuIl]':'[quil-browse]':'[LOCAL]':'[USER]':'[]':'[DB]':'["
                       "DDDD--''';;'''--DDDD]':'[TABID"));
    // Exactly one placeholder, so the single replace below rebuilds the whole frame.
    QCOMPARE(templ.count(kBrowsePlaceholder), 1);
    // The template is the frame with the query and its two separators standing in.
    QString back = templ;
    back.replace(
        kBrowsePlaceholder, QStringLiteral("]':'[") + kGetDisksQuery + QStringLiteral("]':'["));
    QCOMPARE(back, frame);
    // No database selected: an empty field, queued all the same.
    QCOMPARE(browseFrame(r, QString(), QStringLiteral("T")),
        QStringLiteral("QuIl]':'[quil-browse]':'[LOCAL]':'[USER]':'[]':'[]':'[") + kGetDisksQuery
            + QStringLiteral("]':'[T"));
}

void tst_frames::localAddressBeforeConnect_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loopback literal") << "127.0.0.1"
                                      << "127.0.0.1";
    QTest::newRow("localhost") << "localhost"
                               << "127.0.0.1";
    QTest::newRow("blanks around") << " 127.0.0.1 "
                                   << "127.0.0.1";
}

void tst_frames::localAddressBeforeConnect()
{
    QFETCH(QString, server);
    QFETCH(QString, expected);
    QCOMPARE(routeLocalAddress(server, 9), expected);
}

// QTEST_GUILESS_MAIN runs the tests on a core application, since no widgets are needed.
QTEST_GUILESS_MAIN(tst_frames)
#include "tst_frames.moc"
