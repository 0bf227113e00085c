#pragma once
// Byte-text helpers for the server's messages and records, read as bytes: ASCII letter case
// and white space. Only A-Z and a-z fold; every other byte (UTF-8 ones included) compares as
// it is. Which bytes count as white space differs on purpose: C's six, or XML's four.
#include <QByteArrayView>

namespace platform {

constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

constexpr char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

constexpr bool isAsciiLetter(char c)
{
    return asciiLower(c) >= 'a' && asciiLower(c) <= 'z';
}

// White space as C's isspace() sees it in the C locale: space, \t, \n, \v, \f and \r.
constexpr bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// White space between XML's tags and attributes: space, \t, \r and \n only.
constexpr bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether every byte is white space (isAsciiSpace); an empty text is blank.
bool isBlankBytes(QByteArrayView text);

// Whether every byte is below 0x80: the text reads the same as ASCII, Latin-1 and UTF-8.
inline bool isAsciiBytes(QByteArrayView text)
{
    // No early exit: the loop stays simple enough to run many bytes at a time.
    uchar all = 0;
    for (char c : text)
        all |= uchar(c);
    return all < 0x80;
}

// Whether the len bytes at text equal lowerNeedle, ASCII letter case ignored. The needle is
// given in lower case, so only the text is folded.
inline bool equalsFolded(const char *text, const char *lowerNeedle, qsizetype len)
{
    for (qsizetype i = 0; i < len; ++i) {
        if (asciiLower(text[i]) != lowerNeedle[i])
            return false;
    }
    return true;
}

// Whether the two texts are equal, ASCII letter case ignored.
inline bool equalsIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// Index of needle in haystack at or after from, ASCII letter case ignored; -1 if none.
qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0);
// The last such index whose needle ends at or before `before` (-1: the end); -1 if none.
qsizetype findLastBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype before = -1);

} // namespace platform
