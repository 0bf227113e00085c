#include "link/quiltimer.h"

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
        QStringLiteral("Connection to Server XXXSERVERIPXXX failed after "
                       "XXXMICROSECSXXX microseconds"));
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
    platform::messageLater(text);
}
