/*
 * Wraps QString and QStringView operations so that every search, comparison, replacement and split
 * ignores letter case. It adds guards for empty needles, empty separators and out-of-range starts.
 * The field helpers are built on textSplit, and the SQL quoting doubles single quotes.
 */
#include "platform/text.h"

namespace platform {

bool textEquals(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qsizetype textFind(QStringView text, QStringView needle, qsizetype from)
{
    // A negative start is treated as 0, and a start past the end finds nothing.
    if (from < 0)
        from = 0;
    if (from > text.size())
        return -1;
    return text.indexOf(needle, from, Qt::CaseInsensitive);
}

bool textContains(QStringView text, QStringView needle)
{
    return textFind(text, needle) >= 0;
}

QString textReplaceFirst(const QString &text, QStringView needle, const QString &with)
{
    // An empty needle leaves the text unchanged.
    if (needle.isEmpty())
        return text;
    const qsizetype at = textFind(text, needle);
    if (at < 0)
        return text;
    QString out = text;
    out.replace(at, needle.size(), with);
    return out;
}

QString textReplaceAll(const QString &text, QStringView needle, const QString &with)
{
    if (needle.isEmpty())
        return text;
    QString out = text;
    // Matches are replaced left to right and inserted text is not searched again. For example,
    // "aAa" with needle "a" and "b" gives "bbb".
    out.replace(needle.toString(), with, Qt::CaseInsensitive);
    return out;
}

QStringList textSplit(const QString &text, const QString &separator)
{
    // QString::split would return one empty part here; returning none makes textFieldCount give 0.
    if (text.isEmpty())
        return {};
    // An empty separator gives the whole text as one field instead of splitting it per character.
    if (separator.isEmpty())
        return { text };
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString textField(const QString &text, const QString &separator, int n)
{
    const QStringList parts = textSplit(text, separator);
    // For example, "a,,b" at "," has fields "a", "" and "b"; field 2 and field 4 both give an
    // empty string.
    if (n < 1 || n > parts.size())
        return QString();
    return parts.at(n - 1);
}

int textFieldCount(const QString &text, const QString &separator)
{
    return int(textSplit(text, separator).size());
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

QString doubledSingleQuotes(const QString &value)
{
    QString out = value;
    return out.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString sqlStringLiteral(const QString &value)
{
    // For example, it's becomes 'it''s'.
    return QLatin1Char('\'') + doubledSingleQuotes(value) + QLatin1Char('\'');
}

} // namespace platform
