#pragma once
// The user is told of problems by a system beep, a message box, or both.
// Everything goes through one replaceable notifier so tests can record it.
#include <QString>
#include <QStringList>

namespace platform {

class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void beep();
    // A modal message box; returns once the user has dismissed it.
    virtual void message(const QString &text);
    // A message box shown without blocking the caller (socket and timer handlers).
    virtual void messageLater(const QString &text);
};

Notifier &notifier();
// Installs a notifier (not owned); nullptr restores the real one.
void setNotifier(Notifier *n);

inline void beep()
{
    notifier().beep();
}
inline void message(const QString &text)
{
    notifier().message(text);
}
inline void messageLater(const QString &text)
{
    notifier().messageLater(text);
}

} // namespace platform
