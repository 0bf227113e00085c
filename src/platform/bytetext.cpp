/*
 * Case-folded byte searches for server text: a blankness test, a forward search and a backward
 * search. Only ASCII letters are folded, through the header's helpers.
 */
#include "platform/bytetext.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool isBlankBytes(QByteArrayView text)
{
    // A plain loop: called through a pointer, the test would not be inlined.
    for (char c : text) {
        if (!isAsciiSpace(c))
            return false;
    }
    return true;
}

qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype from)
{
    // A negative start is treated as 0.
    if (from < 0)
        from = 0;
    // An empty needle matches at the start itself while that is within the text or at its end.
    // Example: for 5 bytes, from 5 gives 5 and from 6 gives -1.
    if (needle.isEmpty())
        return from <= haystack.size() ? from : -1;
    if (haystack.size() - from < needle.size())
        return -1;
    const char *data = haystack.data();
    const qsizetype last = haystack.size() - needle.size();
    // A first byte that is not a letter has only one byte value, so memchr can jump straight to
    // candidates. A letter has two cases, so std::search with a folding comparison is used
    // instead.
    if (!isAsciiLetter(needle[0])) {
        // Tags begin with "<": find candidates with memchr, then compare the rest.
        qsizetype pos = from;
        while (pos <= last) {
            // The scan stops at last, so every hit leaves room for the whole needle.
            const void *hit = std::memchr(data + pos, needle[0], size_t(last - pos + 1));
            if (!hit)
                return -1;
            const qsizetype at = static_cast<const char *>(hit) - data;
            if (equalsIgnoringAsciiCase(QByteArrayView(data + at, needle.size()), needle))
                return at;
            pos = at + 1;
        }
        return -1;
    }
    const auto equal = [](char a, char b) { return asciiLower(a) == asciiLower(b); };
    const char *hit = std::search(
        data + from, data + haystack.size(), needle.data(), needle.data() + needle.size(), equal);
    return hit == data + haystack.size() ? -1 : hit - data;
}

qsizetype findLastBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype before)
{
    if (before < 0 || before > haystack.size())
        before = haystack.size();
    // The first try puts the needle's end at before. Example: for size 10, needle 3 and before -1,
    // before becomes 10 and the first try is at 7. A needle longer than before gives a negative
    // start, so the loop never runs and -1 is returned.
    for (qsizetype at = before - needle.size(); at >= 0; --at) {
        if (equalsIgnoringAsciiCase(QByteArrayView(haystack.data() + at, needle.size()), needle))
            return at;
    }
    return -1;
}

} // namespace platform
