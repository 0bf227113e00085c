#include "results/browseactions.h"

#include "link/frames.h"
#include "platform/failures.h"
#include "platform/text.h"
#include "results/resultmodel.h"

namespace results {

ActionRow actionRowFor(const ResultModel &model, int row)
{
    ActionRow r;
    r.picture = model.rowPicture(row);
    r.cell0 = model.cellText(row, 0);
    r.cell2 = model.cellText(row, 2);
    r.cell8 = model.cellText(row, 8);
    r.tag0 = model.cellTag(row, 0);
    r.tag1 = model.cellTag(row, 1);
    r.tag3 = model.cellTag(row, 3);
    r.tag4 = model.cellTag(row, 4);
    r.tag7 = model.cellTag(row, 7);
    return r;
}

QString itemName(const ActionRow &row)
{
    return row.tag0.trimmed().isEmpty() ? row.cell0 : row.tag0;
}

QString localPath(const ActionRow &row)
{
    return row.cell8 + itemName(row);
}

QString quoted(const QString &value)
{
    QString out = value;
    return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// "ppath='<path>';''''';<disk id>": list the folder at path on the disk.
static QString folderQuery(const QString &path, const QString &diskId)
{
    return QStringLiteral("ppath='") + quoted(path) + QLatin1Char('\'')
        + quillink::kQualifierSeparator + diskId;
}

std::optional<QString> browseQuery(const ActionRow &row)
{
    std::optional<QString> query;
    switch (row.picture) {
    case RowPicture::MotherDir:
        query = row.tag3.isEmpty() ? quillink::kGetDisksQuery : folderQuery(row.tag3, row.tag4);
        break;
    case RowPicture::Disk:
        query = folderQuery(row.cell8, row.cell2);
        break;
    case RowPicture::Folder:
        query = folderQuery(row.cell8 + row.cell0 + row.tag1, row.tag7);
        break;
    default:
        return std::nullopt;
    }
    if (platform::textContains(*query, quillink::kFrameSeparator))
        throw platform::Failure(QStringLiteral("a browse value holds the frame separator"));
    return query;
}

} // namespace results
