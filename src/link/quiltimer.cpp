#include "link/quiltimer.h"

#include "link/quilsocket.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "settings/gfs.h"

quiltimer::quiltimer(QObject *parent)
    : QTimer(parent)
{
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, &quiltimer::Event_Action);
}

QString quiltimer::msg_connectionnoresponse()
{
    return platform::loc("quiltimer.msg_connectionnoresponse",
        "Connection to Server XXXSERVERIPXXX failed after "
        "XXXMICROSECSXXX microseconds");
}

void quiltimer::arm(int periodMs)
{
    setSingleShot(true);
    start(periodMs);
}

void quiltimer::Event_Action()
{
    // Off before the message: the message never blocks here and the timer never fires twice.
    stop();
    QString text = msg_connectionnoresponse();
    text = platform::textReplaceFirst(text, QStringLiteral("XXXSERVERIPXXX"), ipmojhospojenia);
    text = platform::textReplaceFirst(
        text, QStringLiteral("XXXMICROSECSXXX"), QString::number(gfs::PREFpingLIMIT));
    // The requests waiting on the connection this watchdog watches get no answer either:
    // their tabs stop waiting and say so; the message is the connection's one report.
    quilsocket *sock = gfs::mojTCPsocketx;
    if (sock && gfs::mojPingTimer == this)
        sock->giveUp(text, status_noresponse(), false);
    else
        platform::messageLater(text);
}

QString quiltimer::status_noresponse()
{
    return platform::loc(
        "quiltimer.status_noresponse", "The server did not answer within the ping limit");
}
