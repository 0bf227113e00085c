/*
 * Writes and reads the client settings file without an XML parser. composePrefs builds the text
 * from fixed strings. parsePrefs finds each block by substring search, cuts it into elements
 * ending at "/>", and takes attribute values by quote position alone, ignoring attribute names.
 * writePrefsFile goes through QSaveFile, so the old file is replaced only after a complete write.
 */
#include "settings/prefsfile.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "settings/gfs.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

using platform::textFind;

namespace settingsfile {

namespace {

const QString kQuote = QStringLiteral("\"");

// The text after the first `open`, cut at the next `open` and then at the first `close`.
QString block(const QString &text, const QString &open, const QString &close)
{
    // Cutting at a second `open` stops a block that lacks its close tag from running on into
    // another block of the same name: "<servers>A<servers>B</servers>" yields "A".
    const qsizetype at = textFind(text, open);
    if (at < 0)
        return QString();
    QString rest = text.mid(at + open.size());
    const qsizetype again = textFind(rest, open);
    if (again >= 0)
        rest.truncate(again);
    const qsizetype end = textFind(rest, close);
    if (end >= 0)
        rest.truncate(end);
    return rest;
}

// Every element that starts with `marker` and ends with the next "/>"; an element
// without its "/>" ends the scan.
QStringList elements(const QString &blockText, const QString &marker)
{
    QStringList out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = textFind(blockText, marker, pos);
        if (start < 0)
            break;
        const qsizetype end = textFind(blockText, QStringLiteral("/>"), start);
        if (end < 0)
            break;
        // Each element keeps its marker and its closing "/>", for example `<server name="a" ip="b"
        // port="1" />`; scanning resumes just past it.
        out << blockText.mid(start, end + 2 - start);
        pos = end + 2;
    }
    return out;
}

// The texts between quote pairs 1-2, 3-4, ...: `count` values. Each search starts one
// character after the quote found before; a quote that is missing gives empty values.
QStringList quotedValues(const QString &element, int count)
{
    QStringList values;
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
        // Attribute names are never read, so only the order of the quoted values counts (name, ip,
        // port; or name, value). A quote inside a value shifts every later value.
        const qsizetype open = element.indexOf(kQuote, from);
        const qsizetype close = open < 0 ? -1 : element.indexOf(kQuote, open + 1);
        // With too few quotes the found values are kept and padded with empty strings up to
        // `count`, so callers may index 0 to count-1. For example, one quoted value with count 3
        // gives that value and two empties.
        if (close < 0) {
            while (values.size() < count)
                values << QString();
            break;
        }
        values << element.mid(open + 1, close - open - 1);
        from = close + 1;
    }
    return values;
}

// The number the value begins with; a limit that is not positive leaves the start value.
qint32 pingLimitFrom(const QString &text)
{
    // "2500" gives 2500, while "0" or "-5" give 3000.
    const qint32 v = platform::leadingInt32(text);
    return v > 0 ? v : 3000;
}

} // namespace

QString composePrefs(const PrefsValues &values)
{
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n");
    out += QLatin1Char('\n');
    // An empty server list writes no servers block at all; parsePrefs then leaves the caller's
    // list as it was.
    if (!values.serverlist.isEmpty()) {
        out += QStringLiteral("<servers>\n");
        for (const QString &entry : values.serverlist) {
            const QString sep = gfs::kServerFieldSeparator;
            // Field values are inserted as they stand, between fixed quotes.
            out += QStringLiteral("     <server name=\"") + platform::textField(entry, sep, 1)
                + QStringLiteral("\" ip=\"") + platform::textField(entry, sep, 2)
                + QStringLiteral("\" port=\"") + platform::textField(entry, sep, 3)
                + QStringLiteral("\" />\n");
        }
        out += QStringLiteral("</servers>\n\n");
    }
    out += QStringLiteral("<settings>\n");
    out += QStringLiteral("     <variable name=\"user_name\" value=\"") + values.userName
        + QStringLiteral("\" />\n");
    out += QStringLiteral("     <variable name=\"default_server_name\" value=\"")
        + values.defaultServerName + QStringLiteral("\" />\n");
    out += QStringLiteral("     <variable name=\"ping_limit\" value=\"")
        + QString::number(values.pingLimit) + QStringLiteral("\" />\n");
    out += QStringLiteral("</settings>\n");
    return out;
}

void parsePrefs(const QString &text, PrefsValues &values)
{
    const QString servers = block(text, QStringLiteral("<servers>"), QStringLiteral("</servers>"));
    if (!servers.isEmpty()) {
        values.serverlist.clear();
        for (const QString &element : elements(servers, QStringLiteral("<server "))) {
            if (!element.contains(kQuote))
                continue;
            const QStringList v = quotedValues(element, 3);
            // An entry is dropped when its name or address is blank, or when its port does not
            // begin with a positive number; a port of "0" drops it.
            if (platform::isBlank(v[0]) || platform::isBlank(v[1])
                || platform::leadingNumber(v[2]) <= 0)
                continue;
            values.serverlist << gfs::serverEntry(v[0], v[1], v[2]);
        }
    }

    const QString settingsBlock
        = block(text, QStringLiteral("<settings>"), QStringLiteral("</settings>"));
    QHash<QString, QString> variables;
    for (const QString &element : elements(settingsBlock, QStringLiteral("<variable "))) {
        if (!element.contains(kQuote))
            continue;
        const QStringList v = quotedValues(element, 2);
        // The first quoted value is the key, lowered so that "User_Name" matches. A later variable
        // with the same key replaces the earlier one in the hash.
        variables.insert(v[0].toLower(), v[1]);
    }
    if (variables.contains(QStringLiteral("user_name")))
        values.userName = variables.value(QStringLiteral("user_name"));
    if (variables.contains(QStringLiteral("default_server_name")))
        values.defaultServerName = variables.value(QStringLiteral("default_server_name"));
    if (variables.contains(QStringLiteral("ping_limit")))
        values.pingLimit = pingLimitFrom(variables.value(QStringLiteral("ping_limit")));
}

bool writePrefsFile(const QString &path, const PrefsValues &values, QString *error)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile can commit a truncated file without reporting it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = composePrefs(values).toUtf8();
    // Any count other than the full size, including -1 on error, takes this branch. cancelWriting
    // discards the temporary file, so commit is never reached and `path` keeps its old contents.
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                          : QStringLiteral("the disk is full");
        file.cancelWriting();
        return false;
    }
    // commit puts the temporary file in place of `path`; if it fails, the previous file stays.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool readPrefsFile(const QString &path, PrefsValues &values, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll can fail partway, so the device error is checked before parsing; on this failure
    // `values` is left untouched.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    parsePrefs(QString::fromUtf8(bytes), values);
    return true;
}

} // namespace settingsfile
