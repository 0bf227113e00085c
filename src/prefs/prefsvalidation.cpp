/*
 * Checks Preferences values as text and returns the first refusal, with a localised message naming
 * the field. Server fields are checked in turn for being blank, for characters that the settings
 * file or the saved server entry cannot hold, and for a trailing star. The port and the ping limit
 * must be whole digits within a range, and this is checked digit by digit rather than with the
 * number reader, so nothing is half read. checkServer checks name, then address, then port, and
 * stops at the first refusal.
 */
#include "prefs/prefsvalidation.h"

#include "link/frames.h"
#include "platform/loc.h"
#include "platform/text.h"
#include "prefs/prefsw.h"
#include "settings/gfs.h"

#include <limits>

namespace prefsvalidation {

namespace {

// What the text holds that the settings file cannot carry, described for the message;
// empty when there is nothing.
QString unsafePart(const QString &text, bool serverField)
{
    // The order of these tests decides which part is named. For example, a text holding both a
    // double quote and "<" is refused for the quote.
    if (text.contains(QLatin1Char('"')))
        return platform::loc("prefsW.part_quote", "a double quote");
    // Only server fields are tested for the server field separator; a user name may contain it.
    if (serverField && text.contains(gfs::kServerFieldSeparator))
        return QStringLiteral("\"****\"");
    if (text.contains(QLatin1Char('<')))
        return QStringLiteral("\"<\"");
    if (text.contains(QLatin1Char('>')))
        return QStringLiteral("\">\"");
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return platform::loc("prefsW.part_linebreak", "a line break");
    return QString();
}

Refusal containsRefusal(Field field, const QString &part)
{
    return { field,
        platform::loc("prefsW.msg_mustnotcontain", "%1 must not contain %2.")
            .arg(fieldName(field), part) };
}

std::optional<Refusal> checkServerField(Field field, const QString &text, bool mayBeBlank)
{
    // Blank means empty or only white space. The port is allowed to be blank here, so a blank port
    // reaches the range test and gets the range message.
    if (!mayBeBlank && platform::isBlank(text))
        return Refusal { field,
            platform::loc("prefsW.msg_mustnotbeempty", "%1 must not be empty.")
                .arg(fieldName(field)) };
    const QString part = unsafePart(text, true);
    if (!part.isEmpty())
        return containsRefusal(field, part);
    // A name or address ending in "*" runs into the "****" after it in the saved entry,
    // which then splits one character early when it is read back.
    if (field != Field::Port && text.endsWith(QLatin1Char('*')))
        return containsRefusal(
            field, platform::loc("prefsW.part_starend", QStringLiteral("\"*\" at its end")));
    return std::nullopt;
}

// The text is whole digits (blanks around them allowed) whose value lies within [low, high].
// Blanks are spaces and tabs: the ones the number reader that stores the value skips, so
// what is accepted is what is saved.
bool wholeNumberWithin(const QString &text, qint64 low, qint64 high)
{
    // Only spaces and tabs are trimmed. Any other character around the digits makes the text fail
    // the digit test.
    qsizetype from = 0, to = text.size();
    while (from < to && platform::isSpaceOrTab(text[from]))
        ++from;
    while (to > from && platform::isSpaceOrTab(text[to - 1]))
        --to;
    const QString digits = text.mid(from, to - from);
    // At most 18 digits always fit qint64, so toLongLong cannot overflow. For example,
    // "0000000000000000001" has 19 digits and is refused although its value is 1.
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    // A sign, a point or a separator is refused, so "+80" and "1.5" fail.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const qint64 value = digits.toLongLong();
    // For example, " 8080\t" gives 8080, which passes for a port; "0" fails the low bound of 1.
    return value >= low && value <= high;
}

} // namespace

QString fieldName(Field field)
{
    switch (field) {
    case Field::UserName:
        return prefsW::st_username();
    case Field::PingLimit:
        return prefsW::st_networktimeout();
    case Field::ServerName:
        return platform::loc("prefsW.fld_servername", "Server name");
    case Field::Address:
        return prefsW::st_serverip();
    case Field::Port:
        return prefsW::st_portnumber();
    }
    // Reached only for a value outside the enum's named cases.
    return QString();
}

bool serverIsBlank(const QString &name, const QString &address, const QString &port)
{
    // trimmed() removes all white space, so " 0 " also counts as no port.
    const QString p = port.trimmed();
    return platform::isBlank(name) && platform::isBlank(address)
        && (p.isEmpty() || p == QLatin1String("0"));
}

std::optional<Refusal> checkServer(const QString &name, const QString &address, const QString &port)
{
    if (auto refusal = checkServerField(Field::ServerName, name, false))
        return refusal;
    if (auto refusal = checkServerField(Field::Address, address, false))
        return refusal;
    if (auto refusal = checkServerField(Field::Port, port, true))
        return refusal;
    // A blank port is refused here, with the range message.
    if (!wholeNumberWithin(port, 1, 65535))
        return Refusal { Field::Port,
            platform::loc("prefsW.msg_portrange",
                "%1 must be a whole number "
                "from 1 to 65535.")
                .arg(fieldName(Field::Port)) };
    return std::nullopt;
}

std::optional<Refusal> checkUserName(const QString &userName)
{
    // The frame separator is tested before the other parts, so it is named first when both are
    // present.
    if (userName.contains(quillink::kFrameSeparator))
        return containsRefusal(
            Field::UserName, QLatin1Char('"') + quillink::kFrameSeparator + QLatin1Char('"'));
    const QString part = unsafePart(userName, false);
    if (!part.isEmpty())
        return containsRefusal(Field::UserName, part);
    return std::nullopt;
}

std::optional<Refusal> checkPingLimit(const QString &pingLimit)
{
    // The upper bound is the qint32 maximum, so a value that passes is stored by leadingInt32
    // without being clamped.
    if (!wholeNumberWithin(pingLimit, 1, std::numeric_limits<qint32>::max()))
        return Refusal { Field::PingLimit,
            platform::loc("prefsW.msg_pinglimit", "%1 must be a whole number greater than 0.")
                .arg(fieldName(Field::PingLimit)) };
    return std::nullopt;
}

} // namespace prefsvalidation
