#pragma once
// Numbers at the start of a text: optional blanks, sign, digits, fraction.
// No exponent, inf, nan or hex. A text that does not begin with a number reads as 0.
#include <QStringView>
#include <QtGlobal>

namespace platform {

double leadingNumber(QStringView text);
// Conversions that truncate toward zero and saturate instead of overflowing; NaN gives 0.
qint32 toInt32(double value);
qint64 toInt64(double value);
inline qint32 leadingInt32(QStringView text)
{
    return toInt32(leadingNumber(text));
}
inline qint64 leadingInt64(QStringView text)
{
    return toInt64(leadingNumber(text));
}

} // namespace platform
