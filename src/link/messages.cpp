/*
 * Reads the server's messages: a message's root name, an answer's action, system and databases, a
 * database list's name and path pairs, and a result's window, tab and raw record bytes. It also
 * finds the window and tab a result belongs to. Attribute values are pulled by finding name=" and
 * the next quote. quoteEndsValue decides when a quote closes a value, so findOutsideValues can
 * skip tags echoed inside quoted values. Result records are never decoded and stay bytes.
 */
#include "link/messages.h"

#include "platform/bytetext.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

using platform::asciiLower;
using platform::findBytes;
using platform::findLastBytes;
using platform::isXmlSpace;
using platform::textEquals;
using platform::textFind;

namespace quillink {

namespace {

const QString kQuote = QStringLiteral("\"");

// The text after the first `open` at or after from, up to the next `close` (to the end
// when close is missing). Empty when open is missing.
QString between(const QString &text, const QString &open, const QString &close, qsizetype from = 0)
{
    // With the close missing, mid with -1 returns everything after the open; example:
    // between("a<x>b</x>", "<x>", "</x>") finds the open at 1, begins at 4, finds the close at 5
    // and returns "b".
    const qsizetype at = textFind(text, open, from);
    if (at < 0)
        return QString();
    const qsizetype begin = at + open.size();
    const qsizetype end = textFind(text, close, begin);
    return text.mid(begin, end < 0 ? -1 : end - begin);
}

// The element from the first `start` to the first " />" after it, " />" included; to the
// end of the text when it is not closed.
QString element(const QString &text, const QString &start)
{
    const qsizetype at = textFind(text, start);
    if (at < 0)
        return QString();
    // The search for " />" starts at the element's own start, and 3 is its length, so the text
    // returned ends just after the slash and bracket.
    const qsizetype end = textFind(text, QStringLiteral(" />"), at);
    return text.mid(at, end < 0 ? -1 : end + 3 - at);
}

// The value of the attribute `name` (given with its "=") inside an element.
QString attribute(const QString &elementText, const QString &nameEq)
{
    // The quote is appended to the name, so only name=" matches; the value ends at the first quote
    // after it.
    return between(elementText, nameEq + kQuote, kQuote);
}

bool hasAttribute(const QString &elementText, const QString &nameEq)
{
    const qsizetype at = textFind(elementText, nameEq + kQuote);
    // True only when a closing quote follows as well: a name=" with no later quote counts as
    // absent, so parseDatabaseList skips such an entry.
    return at >= 0 && elementText.indexOf(kQuote, at + nameEq.size() + 1) >= 0;
}

constexpr qsizetype kLookLimit = 256; // how far past a quote the decision may look

bool isNameChar(char c)
{
    return platform::isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ':'
        || c == '.';
}

} // namespace

ValueEnd quoteEndsValue(const char *p, const char *end)
{
    // The look-ahead is capped at kLookLimit bytes. When the cap cuts the scan before the end of
    // the data the answer is No, so a long run of blanks or a long name inside a value never makes
    // a caller wait for more bytes.
    const char *limit = end - p > kLookLimit ? p + kLookLimit : end;
    const char *q = p;
    while (q < limit && isXmlSpace(*q))
        ++q;
    if (q == limit)
        return limit == end ? ValueEnd::NeedMore : ValueEnd::No;
    if (*q == '>')
        return ValueEnd::Yes;
    // A quote followed by "/>" or "?>" ends the value. With only the slash or question mark in
    // hand, the next byte decides, so more bytes are needed.
    if (*q == '/' || *q == '?') {
        if (q + 1 == end)
            return ValueEnd::NeedMore;
        return q[1] == '>' ? ValueEnd::Yes : ValueEnd::No;
    }
    if (q == p)
        return ValueEnd::No; // a name right after the quote: still the value
    const char *name = q;
    while (q < limit && isNameChar(*q))
        ++q;
    if (q == name)
        return ValueEnd::No;
    // Two bytes past the name are needed to see =". Example: after the quote, ` tab="3"` has its
    // blank skipped and the name tab read, then = and " give Yes; ` tab` at the data's end gives
    // NeedMore.
    if (q + 1 >= limit)
        return limit == end ? ValueEnd::NeedMore : ValueEnd::No;
    return q[0] == '=' && q[1] == '"' ? ValueEnd::Yes : ValueEnd::No;
}

qsizetype findOutsideValues(QByteArrayView haystack, QByteArrayView needle, qsizetype from)
{
    const char *data = haystack.data();
    const char *end = data + haystack.size();
    bool inValue = false;
    // Scanning starts outside any value, wherever from points. Only a clear Yes closes a value: a
    // quote whose ending is No or NeedMore keeps it open.
    for (qsizetype pos = qMax<qsizetype>(from, 0); pos < haystack.size(); ++pos) {
        const char c = data[pos];
        if (inValue) {
            if (c == '"' && quoteEndsValue(data + pos + 1, end) == ValueEnd::Yes)
                inValue = false;
        } else if (c == '"' && pos > 0 && data[pos - 1] == '=') {
            inValue = true;
        } else if (asciiLower(c) == asciiLower(needle[0]) && haystack.size() - pos >= needle.size()
            && qstrnicmp(data + pos, needle.data(), needle.size()) == 0) {
            return pos;
        }
    }
    return -1;
}

QString rootName(const QByteArray &message)
{
    constexpr qsizetype kDeclarationLength = 55;
    // The search for the root's "<" starts at index 54, so the first 54 bytes, which the
    // constant's name calls the declaration, are never taken for the root. The name is everything
    // between that "<" and the next ">", attributes included.
    const qsizetype open = message.indexOf('<', kDeclarationLength - 1);
    if (open < 0)
        return QString();
    const qsizetype close = message.indexOf('>', open + 1);
    if (close < 0)
        return QString();
    return QString::fromUtf8(message.mid(open + 1, close - open - 1));
}

Answer parseAnswer(const QString &message)
{
    const QString inner = between(message, QStringLiteral("<answer>"), QStringLiteral("</answer>"));
    // The data element is looked for only inside the answer element, while databases is searched
    // in the whole message.
    const QString data = element(inner, QStringLiteral("<data "));
    Answer answer;
    answer.action = attribute(data, QStringLiteral("action="));
    answer.system = attribute(data, QStringLiteral("system="));
    answer.databases
        = between(message, QStringLiteral("<databases>"), QStringLiteral("</databases>"));
    return answer;
}

bool spotlightOffered(const QString &system)
{
    // True when the system text's field 2, split at "***::::***" and counted as
    // platform::textField counts, equals "+spotlight".
    return textEquals(
        platform::textField(system, QStringLiteral("***::::***"), 2), QStringLiteral("+spotlight"));
}

DatabaseList parseDatabaseList(const QString &data)
{
    const QString start = QStringLiteral("<database ");
    const QString end = QStringLiteral(" />");
    const QString nameEq = QStringLiteral(" name=");
    const QString pathEq = QStringLiteral(" path=");
    DatabaseList list;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = textFind(data, start, pos);
        if (at < 0)
            break;
        const qsizetype close = textFind(data, end, at);
        if (close < 0)
            break;
        // The blank that ends "<database " also begins the first attribute.
        const QString one = data.mid(at + start.size() - 1, close - (at + start.size() - 1));
        if (hasAttribute(one, nameEq) && hasAttribute(one, pathEq)) {
            list.names << attribute(one, nameEq);
            list.paths << attribute(one, pathEq);
        }
        // The next search starts at this entry's " />", so each entry is read once. Names and
        // paths stay index-aligned because both are appended together, and only when both
        // attributes are present.
        pos = close;
    }
    return list;
}

ResultMessage parseResult(QByteArray message)
{
    ResultMessage result;
    // Only the head is decoded: the records stay bytes for the filler.
    const qsizetype innerStart = findBytes(message, "<result>");
    if (innerStart < 0)
        return result;
    // The message ends at its real closing tag: the last one. Echoed values may hold tags,
    // so the head is read outside quoted values and the tail from the end.
    qsizetype innerEnd = findLastBytes(message, "</result>");
    // When no closing tag lies after the opening one, findLastBytes gives a smaller index (for
    // example -1) and the result runs to the end of the message.
    if (innerEnd < innerStart)
        innerEnd = message.size();
    qsizetype headEnd = innerStart;
    const qsizetype descStart = findBytes(message, "<description ", innerStart);
    if (descStart >= 0 && descStart < innerEnd) {
        qsizetype descEnd = findOutsideValues(message, " />", descStart);
        // The description ends at the first " />" outside quoted values, with 3 added to include
        // it. If none is found, or it lies past the result's end, the description stops at
        // innerEnd.
        descEnd = (descEnd < 0 || descEnd > innerEnd) ? innerEnd : descEnd + 3;
        const QString desc = QString::fromUtf8(message.mid(descStart, descEnd - descStart));
        result.window = attribute(desc, QStringLiteral("window="));
        result.tab = attribute(desc, QStringLiteral("tab="));
        headEnd = descEnd;
    }
    const qsizetype recStart = findBytes(message, "<records>", headEnd);
    if (recStart >= 0) {
        // 9 is the length of "<records>", so begin is the first record byte. The message is cut
        // down to the records and moved into the result, so they are not copied;
        // "<records>AB</records>" leaves "AB". Without a "</records>" at or after begin, the
        // records run to innerEnd.
        const qsizetype begin = recStart + 9;
        const qsizetype recEnd = findLastBytes(message, "</records>", innerEnd);
        message.truncate(recEnd < begin ? innerEnd : recEnd);
        message.remove(0, begin);
        result.records = std::move(message);
    }
    return result;
}

QList<int> findWindowIndices(const QStringList &windowIds, const QString &windowId)
{
    QList<int> found;
    const auto matches = [&](int i) {
        return !windowIds.at(i).isEmpty() && textEquals(windowIds.at(i), windowId);
    };
    // The window id's field 2, split at "::::", is read as a number and tried first as an index.
    // When that entry matches it leads the list and the other matches follow in order: hint 2 with
    // matches at 0 and 2 gives [2, 0]. Empty ids never match.
    const int hint
        = platform::leadingInt32(platform::textField(windowId, QStringLiteral("::::"), 2));
    if (hint >= 0 && hint < windowIds.size() && matches(hint))
        found << hint;
    for (int i = 0; i < windowIds.size(); ++i) {
        if (i != hint && matches(i))
            found << i;
    }
    return found;
}

int findTabIndex(const QStringList &tabIds, const QString &tabId)
{
    // The first match wins. Empty entries are skipped, so an empty tab id is never found.
    for (int i = 0; i < tabIds.size(); ++i) {
        if (!tabIds.at(i).isEmpty() && textEquals(tabIds.at(i), tabId))
            return i;
    }
    return -1;
}

} // namespace quillink
