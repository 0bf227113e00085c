/*
 * Copies one model row into a SelectedRow: its picture, three cell texts by column and six cell
 * tags. Callers then read one plain value instead of asking the model field by field.
 */
#include "results/selectedrow.h"

#include "results/resultmodel.h"

namespace results {

SelectedRow selectedRowOf(const ResultModel &model, int row)
{
    SelectedRow r;
    r.picture = model.rowPicture(row);
    r.name = model.cellText(row, NameColumn);
    r.diskId = model.cellText(row, VisibilityColumn);
    r.path = model.cellText(row, PathColumn);
    r.fullName = model.cellTag(row, FullNameTag);
    r.mark = model.cellTag(row, MarkTag);
    r.parentPath = model.cellTag(row, ParentPathTag);
    r.parentDiskId = model.cellTag(row, ParentDiskIdTag);
    r.itemDiskId = model.cellTag(row, DiskIdTag);
    r.diskText = model.cellTag(row, DiskTextTag);
    return r;
}

} // namespace results
