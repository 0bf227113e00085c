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
    // Only a report: the requests stay queued and owed and the connection is kept, so an
    // answer that comes later carries on the cycle. The waiting tabs say why they still wait;
    // the message is the connection's one report.
    quilsocket *sock = gfs::mojTCPsocketx;
    if (sock && gfs::mojPingTimer == this)
        sock->reportSlowAnswer(text, status_notansweredyet());
    else
        platform::messageLater(text);
}

QString quiltimer::status_notansweredyet()
{
    return platform::loc(
        "quiltimer.status_notansweredyet", "The server has not answered within the ping limit yet");
}
