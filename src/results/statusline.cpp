#include "results/statusline.h"

#include "platform/text.h"
#include "results/resultmodel.h"

namespace results {

std::optional<StatusLine> statusLine(TabKind kind, int rowCount, const StatusRow *selected)
{
    if (kind != TabKind::Search && kind != TabKind::Browse)
        return std::nullopt;
    if (!selected)
        return StatusLine { QString::number(rowCount), 0 };
    if (kind == TabKind::Browse && selected->parentRow)
        return StatusLine { QStringLiteral("Get parrent - ") + selected->tag3, 0 };

    QString separator = selected->tag1;
    if (platform::textEquals(selected->cell8.right(1), separator))
        separator.clear();
    if (kind == TabKind::Search && platform::textEquals(selected->tag1, u"asl"))
        separator.clear();
    const QString text
        = selected->tag8 + QStringLiteral(" - ") + selected->cell8 + separator + selected->cell0;
    return StatusLine { text, int(selected->tag8.size()) };
}

std::optional<StatusLine> statusLineFor(TabKind kind, const ResultModel &model, int selectedRow)
{
    if (selectedRow < 0 || selectedRow >= model.rowCount())
        return statusLine(kind, model.rowCount(), nullptr);
    StatusRow row;
    row.parentRow = model.rowPicture(selectedRow) == RowPicture::MotherDir;
    row.cell0 = model.cellText(selectedRow, 0);
    row.cell8 = model.cellText(selectedRow, 8);
    row.tag1 = model.cellTag(selectedRow, 1);
    row.tag3 = model.cellTag(selectedRow, 3);
    row.tag8 = model.cellTag(selectedRow, 8);
    return statusLine(kind, model.rowCount(), &row);
}

} // namespace results
