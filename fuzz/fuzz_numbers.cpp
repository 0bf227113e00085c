// The number and date readers over any text: the byte reader of the record parser agrees
// with the text reader, conversions saturate, and date-seconds survive the wall clock.
#include "fuzzsupport.h"
#include "platform/dates.h"
#include "platform/numbers.h"
#include "results/recordparser.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

template <typename T> void checkConversion(double value, T converted)
{
    if (std::isnan(value)) {
        FUZZ_CHECK(converted == 0);
        return;
    }
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<T>::min()))
        FUZZ_CHECK(converted == std::numeric_limits<T>::min());
    else if (t >= double(std::numeric_limits<T>::max()))
        FUZZ_CHECK(converted == std::numeric_limits<T>::max());
    else
        FUZZ_CHECK(double(converted) == t);
}

void checkNumber(double value)
{
    checkConversion(value, platform::toInt32(value));
    checkConversion(value, platform::toInt64(value));
}

// Date-seconds to the wall clock and back: the whole second below, within the range kept.
void checkDate(double seconds)
{
    const platform::WallClock wall = platform::wallClockFromDateSeconds(seconds);
    FUZZ_CHECK(wall.date.isValid() && wall.time.isValid());
    if (std::isnan(seconds) || std::fabs(seconds) > 1e14)
        return;
    FUZZ_CHECK(
        platform::dateSecondsFromWallClock(wall.date, wall.time) == qint64(std::floor(seconds)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytes(data, size);
    // The text as the record parser sees it: ASCII kept, anything else no part of a number.
    QString ascii;
    for (char c : bytes)
        ascii += uchar(c) < 0x80 ? QChar(c) : QChar(0xfffd);
    const double fromBytes = results::leadingNumber(bytes);
    const double fromText = platform::leadingNumber(ascii);
    FUZZ_CHECK(fromBytes == fromText);
    FUZZ_CHECK(!std::isnan(fromText));

    const QString text = QString::fromUtf8(bytes);
    const double value = platform::leadingNumber(text);
    checkNumber(value);
    checkDate(value);

    // The raw bytes as a double: NaN, infinities and every other value included.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkNumber(raw);
        checkDate(raw);
        checkDate(value * 86400.0);
    }
    return 0;
}
