// Request frames of the connection cycle and the local address they carry.
#include "link/connection.h"
#include "link/frames.h"

#include <QHostAddress>
#include <QtTest>

class tst_frames : public QObject
{
    Q_OBJECT
private slots:
    void cycleFrames_data();
    void cycleFrames();
    void ticketIsAlwaysEmpty();
    void composeKeepsEmptyLastField();
    void localAddressBeforeConnect_data();
    void localAddressBeforeConnect();
};

void tst_frames::cycleFrames_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ping") << "ping"
                          << "LOCAL"
                          << "USER"
                          << "QuIl]':'[quil-ping]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[";
    QTest::newRow("getlist") << "getlist"
                             << "LOCAL"
                             << "USER"
                             << "QuIl]':'[quil-getlist]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[";
    QTest::newRow("ping, empty user") << "ping"
                                      << "10.0.0.5"
                                      << ""
                                      << "QuIl]':'[quil-ping]':'[10.0.0.5]':'[]':'[]':'[]':'[]':'[";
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
    const QString frame
        = verb == "ping" ? gfs::pingFrame(local, user) : gfs::getlistFrame(local, user);
    QCOMPARE(frame, expected);
    QCOMPARE(frame.count(gfs::kFrameSeparator), 7);
}

void tst_frames::ticketIsAlwaysEmpty()
{
    QCOMPARE(gfs::urobticket(QString()), QString());
    QCOMPARE(gfs::urobticket(QStringLiteral("anything")), QString());
}

void tst_frames::composeKeepsEmptyLastField()
{
    QCOMPARE(
        gfs::composeFrame({ "QuIl", "quil-search", "L", "U", "", "1::2", "PHRASE", "TAB", "" }),
        QStringLiteral("QuIl]':'[quil-search]':'[L]':'[U]':'[]':'[1::2]':'[PHRASE]':'[TAB]':'["));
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
    QCOMPARE(quillink::routeLocalAddress(server, 9), expected);
}

QTEST_GUILESS_MAIN(tst_frames)
#include "tst_frames.moc"
