// The settings file reader over any text; and the round trip: values that Preferences
// accepts come back unchanged after the file is written and read.
#include "fuzzsupport.h"
#include "prefs/prefsvalidation.h"
#include "settings/gfs.h"
#include "settings/prefsfile.h"

#include "platform/numbers.h"

using namespace settingsfile;

namespace {

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::startApplication();
    return 0;
}

// The input is read whole as a file text, and again as the fields of the Preferences
// window, one a line: user name, ping limit, then name, address and port of each server.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzsupport::bytes(data, size);
    PrefsValues read;
    parsePrefs(text(input), read);
    FUZZ_CHECK(read.pingLimit > 0);

    const QByteArrayList f = fuzzsupport::fields(input, 2);
    PrefsValues typed;
    if (prefsvalidation::checkUserName(text(f[0])) || prefsvalidation::checkPingLimit(text(f[1])))
        return 0;
    typed.userName = text(f[0]);
    typed.pingLimit = platform::leadingInt32(text(f[1]));
    for (qsizetype i = 2; i + 2 < f.size(); i += 3) {
        const QString name = text(f[i]), address = text(f[i + 1]), port = text(f[i + 2]);
        if (prefsvalidation::checkServer(name, address, port))
            continue;
        typed.serverlist << gfs::serverEntry(name, address, port);
        typed.defaultServerName = name;
    }

    PrefsValues back;
    parsePrefs(QString::fromUtf8(composePrefs(typed).toUtf8()), back);
    FUZZ_CHECK(back.serverlist == typed.serverlist);
    FUZZ_CHECK(back.userName == typed.userName);
    FUZZ_CHECK(back.defaultServerName == typed.defaultServerName);
    FUZZ_CHECK(back.pingLimit == typed.pingLimit);
    return 0;
}
