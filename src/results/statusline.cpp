/*
 * Builds a tab's status text. It shows the row count when nothing is selected, "Get parrent - "
 * plus the path one level up for a browse list's parent row, and otherwise the disk text, path and
 * name, with the disk text in bold. statusLineFor turns a row index into a SelectedRow and passes
 * it to statusLine.
 */
#include "results/statusline.h"

#include "platform/text.h"
#include "results/resultmodel.h"

namespace results {

std::optional<StatusLine> statusLine(TabKind kind, int rowCount, const SelectedRow *selected)
{
    if (kind != TabKind::Search && kind != TabKind::Browse)
        return std::nullopt;
    if (!selected)
        return StatusLine { QString::number(rowCount), 0 };
    if (kind == TabKind::Browse && selected->isParentRow())
        return StatusLine { QStringLiteral("Get parrent - ") + selected->parentPath, 0 };

    QString separator = selected->mark;
    // A path that already ends with the mark gets no second separator: path "a:b:" with mark ":"
    // gives "a:b:name", not "a:b::name".
    if (platform::textEquals(selected->path.right(1), separator))
        separator.clear();
    if (kind == TabKind::Search && platform::textEquals(selected->mark, u"asl"))
        separator.clear();
    const QString text
        = selected->diskText + QStringLiteral(" - ") + selected->path + separator + selected->name;
    return StatusLine { text, int(selected->diskText.size()) };
}

std::optional<StatusLine> statusLineFor(TabKind kind, const ResultModel &model, int selectedRow)
{
    if (selectedRow < 0 || selectedRow >= model.rowCount())
        return statusLine(kind, model.rowCount(), nullptr);
    const SelectedRow row = selectedRowOf(model, selectedRow);
    return statusLine(kind, model.rowCount(), &row);
}

} // namespace results
