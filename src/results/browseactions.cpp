#include "results/browseactions.h"

#include "mainwindow/tabframes.h"
#include "platform/failures.h"
#include "platform/text.h"
#include "results/resultmodel.h"

namespace results {

static const QString kSeparator = QStringLiteral("]':'[");
static const QString kQualifierSeparator = QStringLiteral(";''''';");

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
    return platform::isBlank(row.tag0) ? row.cell0 : row.tag0;
}

QString localPath(const ActionRow &row)
{
    return row.cell8 + itemName(row);
}

// "ppath='<path>';''''';<disk id>": list the folder at path on the disk.
static QString folderQuery(const QString &path, const QString &diskId)
{
    return QStringLiteral("ppath=") + platform::sqlStringLiteral(path) + kQualifierSeparator
        + diskId;
}

std::optional<QString> browseQuery(const ActionRow &row)
{
    std::optional<QString> query;
    switch (row.picture) {
    case RowPicture::MotherDir:
        query = row.tag3.isEmpty() ? tabframes::kGetDisksQuery : folderQuery(row.tag3, row.tag4);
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
    if (platform::textContains(*query, kSeparator))
        throw platform::Failure(QStringLiteral("a browse value holds the frame separator"));
    return query;
}

QString browseStepFrame(const QString &requestTemplate, const QString &query)
{
    return platform::textReplaceFirst(
        requestTemplate, tabframes::browsePlaceholder, kSeparator + query + kSeparator);
}

} // namespace results
