#pragma once
// Test doubles for the program's replaceable services: each records what the program asked
// of it instead of doing it.
#include "platform/localfiles.h"
#include "platform/notifier.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// Records beeps and messages instead of showing them.
class RecordingNotifier : public platform::Notifier
{
public:
    void beep() override
    {
        ++beeps;
        events << QStringLiteral("beep");
    }
    void message(const QString &text) override
    {
        messages << text;
        events << QStringLiteral("message:") + text;
    }
    void messageLater(const QString &text) override { message(text); }
    void clear()
    {
        beeps = 0;
        messages.clear();
        events.clear();
    }

    int beeps = 0;
    QStringList messages;
    QStringList events; // beeps and messages in the order they came
};

// Looks items up as the real service does; records what would be opened or shown and
// answers with the outcome the test chose.
class RecordingLocalFiles : public platform::LocalFiles
{
public:
    bool open(const QString &path) override
    {
        opened << path;
        return openSucceeds;
    }
    bool reveal(const QString &folder) override
    {
        revealed << folder;
        return revealSucceeds;
    }
    void clear()
    {
        opened.clear();
        revealed.clear();
        openSucceeds = revealSucceeds = true;
    }

    bool openSucceeds = true;
    bool revealSucceeds = true;
    QStringList opened;
    QStringList revealed;
};

} // namespace testsupport
