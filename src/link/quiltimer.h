#pragma once
// The watchdog of a new connection: a single-shot timer that tells the user when the
// server's "quil-pong" has not switched it off within the ping limit.
#include <QString>
#include <QTimer>

class quiltimer : public QTimer
{
    Q_OBJECT
public:
    explicit quiltimer(QObject *parent = nullptr);

    QString ipmojhospojenia; // the server address shown in the message

    static QString msg_connectionnoresponse();
    // What a tab shows while it goes on waiting on a server that has not answered in time.
    static QString status_notansweredyet();

    // Arms it: single shot, with the period given in milliseconds.
    void arm(int periodMs);

    void Event_Action();
};
