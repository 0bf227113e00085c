#pragma once
// What the status line and the double-click actions read of a list's selected row: its
// picture, cell texts and tags, as the list shows them.
#include "results/resultrow.h"

#include <QString>

namespace results {

class ResultModel;

struct SelectedRow
{
    RowPicture picture = RowPicture::None; // the parent row shows RowPicture::MotherDir
    QString name; // the display name
    QString diskId; // a disk row's disk identifier
    QString path; // the path of the folder that holds the item
    QString fullName; // the item's full name
    QString mark; // the platform mark: the disk's path separator, or "asl"
    QString parentPath; // on the parent row: the path one level up
    QString parentDiskId; // on the parent row: the disk identifier
    QString itemDiskId; // on item rows of browse lists: the disk identifier
    QString diskText; // the disk's text

    bool isParentRow() const { return picture == RowPicture::MotherDir; }
};

// The row as the model shows it at `row`.
SelectedRow selectedRowOf(const ResultModel &model, int row);

} // namespace results
