#pragma once
// What a double click on a result row asks of the server: the query field of a browse step,
// from which quillink::browseStepFrame builds the request. Pure functions of the row's texts.
#include "results/resultrow.h"

#include <QString>
#include <optional>

namespace results {

class ResultModel;

// What the double-click actions read of the selected row.
struct ActionRow
{
    RowPicture picture = RowPicture::None;
    QString cell0; // the display name
    QString cell2; // a disk row's disk identifier
    QString cell8; // the path of the folder that holds the item
    QString tag0; // the item's full name
    QString tag1; // the platform mark: in browse lists the disk's path separator
    QString tag3; // on the parent row: the path one level up
    QString tag4; // on the parent row: the disk identifier
    QString tag7; // on item rows of browse lists: the disk identifier
};

ActionRow actionRowFor(const ResultModel &model, int row);

// The item's name: tag 0, or the display name when tag 0 is blank.
QString itemName(const ActionRow &row);
// Where the item would lie on this computer: the Path text followed by the item's name.
QString localPath(const ActionRow &row);

// A value for a place between single quotes: each ' doubled.
QString quoted(const QString &value);

// The query field of the browse step that the row's picture leads to: up (the parent row),
// into a disk, into a folder; nullopt for any other row. A value that holds the frame
// separator would shift the request's fields: that is a platform::Failure.
std::optional<QString> browseQuery(const ActionRow &row);

} // namespace results
