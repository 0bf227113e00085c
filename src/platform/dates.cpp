/*
 * Converts between date-seconds and a date and time as whole days from kEpoch plus seconds within
 * the day. It also holds a clock that setClock can replace, with the system time used while it is
 * empty.
 */
#include "platform/dates.h"

#include <algorithm>
#include <cmath>

namespace platform {

static const QDate kEpoch(1904, 1, 1);

qint64 dateSecondsFromWallClock(const QDate &date, const QTime &time)
{
    const qint64 days = kEpoch.daysTo(date);
    // An invalid time counts as midnight; milliseconds are dropped.
    const qint64 secs = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    return days * 86400 + secs;
}

WallClock wallClockFromDateSeconds(double seconds)
{
    if (std::isnan(seconds))
        seconds = 0;
    // Keep within QDate's range; far beyond any real date either way.
    seconds = std::clamp(seconds, -1e14, 1e14);
    const qint64 whole = qint64(std::floor(seconds));
    // Example: -1 gives days 0 and rest -1. The correction below makes that rest 86399 and days
    // -1, which is 1903-12-31 23:59:59.
    qint64 days = whole / 86400;
    qint64 rest = whole % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return { kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest * 1000)) };
}

QString sqlDateTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {
std::function<QDateTime()> &clockRef()
{
    // A function-local static, empty until setClock fills it.
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime now()
{
    if (clockRef())
        return clockRef()();
    return QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    clockRef() = std::move(clock);
}

} // namespace platform
