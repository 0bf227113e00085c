/*
 * Pure helpers for the databases list. rememberedTicks saves the ticked ids before a refresh,
 * rebuild makes the new rows from them, and joinTicked turns the ticks into one "::"-joined text.
 */
#include "mainwindow/databaseslist.h"

#include "platform/text.h"

#include <algorithm>

namespace databaseslist {

QStringList rememberedTicks(const QList<Row> &rows)
{
    QStringList ids;
    for (const Row &row : rows)
        if (row.ticked && !platform::isBlank(row.id))
            ids.append(row.id);
    return ids;
}

QList<Row> rebuild(const QStringList &names, const QStringList &ids, const QStringList &remembered)
{
    QList<Row> rows;
    rows.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // value(i) yields an empty id when ids is shorter than names. For example, three names and
        // two ids leave the third row's id empty.
        const QString id = ids.value(i);
        const bool ticked = remembered.isEmpty()
            || std::any_of(remembered.begin(), remembered.end(),
                [&id](const QString &kept) { return platform::textEquals(kept, id); });
        rows.append({ names.at(i), id, ticked });
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

QString joinTicked(const QList<Row> &rows)
{
    QStringList ids;
    for (const Row &row : rows)
        if (row.ticked)
            ids.append(row.id);
    return ids.join(QStringLiteral("::"));
}

} // namespace databaseslist
