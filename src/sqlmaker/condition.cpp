/*
 * Turns the ticked search criteria into an SQL condition. Each ticked criterion adds one clause,
 * the clauses are joined with AND, and nothing ticked gives the empty text. Text values go through
 * sqlStringLiteral; sizes and dates are parsed from the start of their text and written as plain
 * integers, dates as date-seconds.
 */
#include "sqlmaker/condition.h"

#include "platform/dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "sqlmaker/texts.h"

#include <algorithm>
#include <cmath>

namespace sqlmaker {

namespace {

using platform::sqlStringLiteral;

QString likeClause(const char *column, const TextCriterion &row)
{
    const QString col = QLatin1String(column);
    // Without case sensitivity only the column is wrapped in lower(); the search text is used as
    // given, between % signs, so it matches anywhere in the value.
    const QString lhs = row.caseSensitive ? col : QStringLiteral("lower(%1)").arg(col);
    return lhs + QLatin1String(" LIKE ")
        + sqlStringLiteral(QLatin1Char('%') + row.text + QLatin1Char('%'));
}

// ">" for the "after"/"more than" item, "<" for the "before"/"less than" item, else "=".
QString comparison(const QString &choice, const QString &greater, const QString &less)
{
    if (platform::textEquals(choice, greater))
        return QStringLiteral(">");
    if (platform::textEquals(choice, less))
        return QStringLiteral("<");
    return QStringLiteral("=");
}

qint64 wholeNumber(const QString &text, qint64 bound)
{
    // The clamp bounds keep dateSeconds' arithmetic well inside qint64: at most 1e9 hours times
    // 3600 adds 3.6e12 seconds.
    return std::clamp(platform::leadingInt64(text), -bound, bound);
}

// Rounds toward minus infinity, where C++ division rounds toward zero: floorDiv(-1, 12) is -1, not
// 0, so month 0 of a year becomes December of the year before.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Date-seconds of the six parts. Parts beyond their calendar range carry over (month 13 is
// January of the next year, day 0 the last day of the month before, hour 24 the next day);
// the year is kept within 1 to 9999 once the months have been carried into it.
qint64 dateSeconds(const DateCriterion &row)
{
    const qint64 year = wholeNumber(row.parts[0], 1'000'000);
    const qint64 month = wholeNumber(row.parts[1], 1'000'000);
    const qint64 day = wholeNumber(row.parts[2], 10'000'000);
    const qint64 hour = wholeNumber(row.parts[3], 1'000'000'000);
    const qint64 minute = wholeNumber(row.parts[4], 1'000'000'000);
    const qint64 second = wholeNumber(row.parts[5], 1'000'000'000);

    // Months are counted from year 0 so a month past 12 or below 1 carries into the year. Year
    // 2020, month 13 gives 24252 months, which splits into year 2021 and month 1.
    const qint64 months = year * 12 + (month - 1);
    const qint64 y = std::clamp<qint64>(floorDiv(months, 12), 1, 9999);
    const int m = int(months - floorDiv(months, 12) * 12) + 1;
    const QDate date = QDate(int(y), m, 1).addDays(day - 1);
    // Hours, minutes and seconds are added as plain seconds after the date, so they carry over
    // without QDate; hour 25 adds 90000 seconds.
    return platform::dateSecondsFromWallClock(date, QTime(0, 0)) + hour * 3600 + minute * 60
        + second;
}

QString dateClause(
    const char *column, const DateCriterion &row, const QString &after, const QString &before)
{
    return QLatin1String(column) + comparison(row.choice, after, before)
        + QString::number(dateSeconds(row));
}

} // namespace

QString buildCondition(const Criteria &c)
{
    QStringList clauses;
    if (c.name.ticked)
        clauses << likeClause("name", c.name);
    if (c.visibility.ticked)
        clauses << (platform::textEquals(c.visibility.choice, Texts::xt_visible())
                ? QStringLiteral("vis=1")
                : QStringLiteral("vis=0"));
    if (c.size.ticked) {
        // The size is rounded to a whole number first: a leading 10.6 with "more than" chosen
        // gives size>11.
        const double size = std::round(platform::leadingNumber(c.size.size));
        clauses << QLatin1String("size")
                + comparison(c.size.choice, Texts::xt_morethan(), Texts::xt_lessthan())
                + QString::number(platform::toInt64(size));
    }
    if (c.created.ticked)
        clauses << dateClause(
            "dcr", c.created, Texts::xt_createdafter(), Texts::xt_createdbefore());
    if (c.modified.ticked)
        clauses << dateClause(
            "dmd", c.modified, Texts::xt_modifiedafter(), Texts::xt_modifiedbefore());
    if (c.type.ticked)
        clauses << QLatin1String("mt=") + sqlStringLiteral(c.type.code);
    if (c.creator.ticked)
        clauses << QLatin1String("mc=") + sqlStringLiteral(c.creator.code);
    if (c.path.ticked)
        clauses << likeClause("ppath", c.path);
    return clauses.join(QLatin1String(" AND "));
}

} // namespace sqlmaker
