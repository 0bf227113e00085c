#pragma once
// The one guard at the event entry: a failure no handler caught reaches
// app::Event_UnhandledException instead of crossing the event loop.
#include <QApplication>

class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
