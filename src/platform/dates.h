#pragma once
// Date-seconds: seconds since 1904-01-01 00:00, counted on the wall clock (no time-zone shift).
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

namespace platform {

struct WallClock
{
    QDate date;
    QTime time;
};

qint64 dateSecondsFromWallClock(const QDate &date, const QTime &time);
// Whole seconds are kept; a fraction is dropped toward the earlier second.
WallClock wallClockFromDateSeconds(double seconds);

// "YYYY-MM-DD HH:MM:SS" of a wall-clock moment.
QString sqlDateTime(const QDateTime &moment);

// The clock that window and tab ids read; tests fix it.
QDateTime now();
void setClock(std::function<QDateTime()> clock); // empty restores the system clock

} // namespace platform
