#pragma once
// Text helpers: every comparison and search ignores letter case, one rule system-wide.
// Also the blank tests and the quoting of values in SQL text.
#include <QString>
#include <QStringList>

namespace platform {

bool textEquals(QStringView a, QStringView b);
// Index of needle in text at or after from, or -1.
qsizetype textFind(QStringView text, QStringView needle, qsizetype from = 0);
bool textContains(QStringView text, QStringView needle);
// Replaces the first occurrence of needle; the text is unchanged when it has none.
QString textReplaceFirst(const QString &text, QStringView needle, const QString &with);
// Replaces every occurrence of needle.
QString textReplaceAll(const QString &text, QStringView needle, const QString &with);
// Splits at every separator; empty parts count. An empty text gives no parts.
QStringList textSplit(const QString &text, const QString &separator);
// Field n (counting from 1) of text split at separator; a missing field is empty.
QString textField(const QString &text, const QString &separator, int n);
// Number of fields of text split at separator (0 for an empty text).
int textFieldCount(const QString &text, const QString &separator);

// Whether the text is empty or only white space, as QString::trimmed() sees white space.
bool isBlank(QStringView text);
// The blanks that the number readers skip before a number: a space or a tab, nothing else.
constexpr bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The value with each ' doubled, for a place between single quotes in SQL text.
QString doubledSingleQuotes(const QString &value);
// The value as an SQL string literal: between single quotes, each ' inside doubled.
QString sqlStringLiteral(const QString &value);

} // namespace platform
