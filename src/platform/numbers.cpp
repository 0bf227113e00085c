/*
 * Reads the number at the start of a text one character at a time. It also converts a double to a
 * 32- or 64-bit integer by truncating toward zero and clamping to the type's range.
 */
#include "platform/numbers.h"

#include "platform/text.h"

#include <cmath>
#include <limits>

namespace platform {

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isSpaceOrTab(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    bool any = false;
    // Each digit is added as value*10+digit. For example, "  -12.5x" gives 12, then 12.5 after the
    // fraction, then -12.5, and reading stops at "x".
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        any = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            value += (text[i].unicode() - u'0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    // A text with no digit at all, such as "-" or ".", reads as 0.
    if (!any)
        return 0;
    return negative ? -value : value;
}

template <typename T> static T saturate(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    // For qint64 the maximum rounds up to 2^63 as a double, so this >= test catches every value T
    // cannot hold. NaN has to be tested first because it fails both comparisons.
    if (value <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}

qint32 toInt32(double value)
{
    return saturate<qint32>(value);
}

qint64 toInt64(double value)
{
    return saturate<qint64>(value);
}

} // namespace platform
