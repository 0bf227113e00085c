#pragma once
// The settings file "preferences-client.xml": an XML-like text written line by line
// from fixed pieces and read back by plain substring search.
#include <QString>
#include <QStringList>

namespace settingsfile {

inline const QString kPrefsFileName = QStringLiteral("preferences-client.xml");

struct PrefsValues
{
    QStringList serverlist;
    QString userName;
    QString defaultServerName;
    qint32 pingLimit = 3000;
};

// The whole file text, "\n" after every line.
QString composePrefs(const PrefsValues &values);

// Reads a file text into values. Only what the file holds changes: a non-empty
// servers block replaces the server list, each variable present replaces its value.
// A ping limit that is not a positive whole number becomes 3000.
void parsePrefs(const QString &text, PrefsValues &values);

// Writes the file atomically: on failure the previous file is left whole and
// false is returned with a reason in *error.
bool writePrefsFile(const QString &path, const PrefsValues &values, QString *error = nullptr);

// Reads the file; false when it cannot be opened or read.
bool readPrefsFile(const QString &path, PrefsValues &values, QString *error = nullptr);

} // namespace settingsfile
