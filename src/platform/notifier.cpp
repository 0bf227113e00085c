#include "platform/notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void Notifier::beep()
{
    QApplication::beep();
}

void Notifier::message(const QString &text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Notifier::messageLater(const QString &text)
{
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // In front of the active window, and blocking every window until dismissed; show()
    // returns at once, so the socket or timer handler that raised it goes on.
    if (QWidget *front = QApplication::activeWindow()) {
        box->setParent(front, box->windowFlags());
    }
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

namespace {
Notifier realNotifier;
Notifier *currentNotifier = &realNotifier;
} // namespace

Notifier &notifier()
{
    return *currentNotifier;
}

void setNotifier(Notifier *n)
{
    currentNotifier = n ? n : &realNotifier;
}

} // namespace platform
