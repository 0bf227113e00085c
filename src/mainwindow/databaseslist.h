#pragma once
// The rows of a main window's databases list, rebuilt from the server's database list
// while keeping the user's ticks, as a pure function.
#include <QList>
#include <QString>
#include <QStringList>

namespace databaseslist {

struct Row
{
    QString name;
    QString id;
    bool ticked = false;
};

// The identifiers of the ticked rows worth remembering: those that are not blank.
QStringList rememberedTicks(const QList<Row> &rows);

// One row per name, with the identifier of the same index, sorted by name (letter case
// ignored; equal names keep the server's order). With nothing remembered every row is
// ticked; otherwise a row is ticked when its identifier is among the remembered ones.
QList<Row> rebuild(const QStringList &names, const QStringList &ids, const QStringList &remembered);

// The identifiers of the ticked rows, in row order, joined by "::".
QString joinTicked(const QList<Row> &rows);

} // namespace databaseslist
