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
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Notifier::messageLater(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                                QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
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
