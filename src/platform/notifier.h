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

// Records instead of showing: for tests.
class RecordingNotifier : public Notifier
{
public:
    void beep() override { ++beeps; events << QStringLiteral("beep"); }
    void message(const QString &text) override { messages << text; events << QStringLiteral("message:") + text; }
    void messageLater(const QString &text) override { message(text); }
    void clear() { beeps = 0; messages.clear(); events.clear(); }

    int beeps = 0;
    QStringList messages;
    QStringList events; // beeps and messages in the order they came
};

Notifier &notifier();
// Installs a notifier (not owned); nullptr restores the real one.
void setNotifier(Notifier *n);

inline void beep() { notifier().beep(); }
inline void message(const QString &text) { notifier().message(text); }
inline void messageLater(const QString &text) { notifier().messageLater(text); }

} // namespace platform
