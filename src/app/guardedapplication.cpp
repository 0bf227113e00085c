/*
 * Event delivery runs inside a try block so that an exception reaches the application's failure
 * handler instead of ending the program. After a failure the event counts as unhandled, and the
 * exit code is 1 when the handler says to stop.
 */
#include "app/guardedapplication.h"

#include "app/app.h"

#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        if (!App()->Event_UnhandledException(failure))
            QCoreApplication::exit(1);
    } catch (...) {
        // A non-standard exception is wrapped so the handler always gets a std::exception. It is
        // not bad_alloc, so the handler beeps and goes on.
        const std::runtime_error unknown("unknown failure");
        if (!App()->Event_UnhandledException(unknown))
            QCoreApplication::exit(1);
    }
    return false;
}
