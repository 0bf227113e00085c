/*
 * Turns a selected result row into its item name, its local path and the query field of a browse
 * step: up to the parent folder or the disk list, into a disk, or into a folder.
 */
#include "results/browseactions.h"

#include "link/frames.h"
#include "platform/failures.h"
#include "platform/text.h"

namespace results {

QString itemName(const SelectedRow &row)
{
    return platform::isBlank(row.fullName) ? row.name : row.fullName;
}

QString localPath(const SelectedRow &row)
{
    // The two texts are joined with nothing added between them.
    return row.path + itemName(row);
}

// "ppath='<path>';''''';<disk id>": list the folder at path on the disk.
static QString folderQuery(const QString &path, const QString &diskId)
{
    return QStringLiteral("ppath=") + platform::sqlStringLiteral(path)
        + quillink::kQualifierSeparator + diskId;
}

std::optional<QString> browseQuery(const SelectedRow &row)
{
    std::optional<QString> query;
    switch (row.picture) {
    case RowPicture::MotherDir:
        // A parent row with no parent path goes up to the disk list; otherwise it lists the parent
        // folder on the parent's disk.
        query = row.parentPath.isEmpty() ? quillink::kGetDisksQuery
                                         : folderQuery(row.parentPath, row.parentDiskId);
        break;
    case RowPicture::Disk:
        query = folderQuery(row.path, row.diskId);
        break;
    case RowPicture::Folder:
        // A folder row lists path, name and mark joined, on the item's own disk id.
        query = folderQuery(row.path + row.name + row.mark, row.itemDiskId);
        break;
    default:
        return std::nullopt;
    }
    // The finished query is checked, so a separator in any part, disk id included, is caught.
    if (platform::textContains(*query, quillink::kFrameSeparator))
        throw platform::Failure(QStringLiteral("a browse value holds the frame separator"));
    return query;
}

} // namespace results
