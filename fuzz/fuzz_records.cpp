// Any records text for each tab kind: the scan always moves forward, every span stays inside
// the text, every cell of the result model can be read, and the rows sort both ways.
#include "fuzzsupport.h"
#include "results/recordparser.h"
#include "results/resultmodel.h"

#include <QModelIndex>
#include <algorithm>
#include <vector>

using namespace results;

namespace {

// A blank span must have length 1, and its offset is not checked. Any other span must end inside
// the text, with offset and length added as qsizetype so the sum does not wrap in the span's own
// field types.
void checkSpan(const QByteArray &text, Span s)
{
    FUZZ_CHECK(s.isBlank() ? s.len == 1 : qsizetype(s.off) + qsizetype(s.len) <= text.size());
}

void checkRow(const QByteArray &text, const ResultRow &row)
{
    for (Span s : { row.name, row.ppath, row.diskText, row.mark, row.vis, row.size, row.dmd,
             row.dcr, row.mt, row.mc, row.diskId })
        checkSpan(text, s);
    // The shown length of a name never goes beyond its name span.
    FUZZ_CHECK(row.displayLen <= row.name.len);
}

// What the model sorts a numeric column by, read back from the row's tag as a list
// handler reads it.
double numericKey(const ResultModel &model, int row, int column)
{
    // Parent and no-results rows have no tag to read, so they key as -1 in a browse tab and 0
    // otherwise.
    if (model.rowKind(row) != RowKind::Item)
        return model.tabKind() == TabKind::Browse ? -1.0 : 0.0;
    return leadingNumber(model.cellTag(row, column).toUtf8());
}

bool numericColumn(TabKind kind, int column)
{
    // The order check below runs only on these columns. Browse tabs count from VisibilityColumn
    // and other tabs from PlatformColumn, both through CreatedColumn.
    return kind == TabKind::Browse ? column >= VisibilityColumn && column <= CreatedColumn
                                   : column >= PlatformColumn && column <= CreatedColumn;
}

void checkModel(const QByteArray &text, TabKind kind, const std::vector<ResultRow> &rows)
{
    ResultModel model;
    // Rows go in the order the window uses: start the result, then the parent row if there is one,
    // then the records, and the no-results row only when there are none.
    model.startResult(text, kind);
    const std::optional<ParentRow> parent = parentRowOf(text, kind);
    if (parent)
        model.appendParentRow(parent->path, parent->diskId);
    model.appendRows(rows.data(), qsizetype(rows.size()));
    if (rows.empty())
        model.appendNoResultsRow();
    const int count = model.rowCount();

    // Each row is written out as the display text and tag of every cell. The decoration is fetched
    // but not compared. The lines are sorted so the later comparison ignores row order.
    QStringList before;
    for (int r = 0; r < count; ++r) {
        QString line;
        for (int c = 0; c < ColumnCount; ++c) {
            const QModelIndex index = model.index(r, c);
            line += model.data(index).toString() + u'|'
                + model.data(index, ResultModel::CellTagRole).toString() + u'|';
            (void)model.data(index, Qt::DecorationRole);
        }
        before << line;
    }
    before.sort();

    for (int column = 0; column < ColumnCount; ++column) {
        for (Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            model.sort(column, order);
            FUZZ_CHECK(model.rowCount() == count);
            if (parent)
                FUZZ_CHECK(model.rowKind(0) == RowKind::Parent);
            if (!numericColumn(kind, column))
                continue;
            // The parent row stays first and is skipped. With a parent, the first pair compared is
            // rows 1 and 2 (r is 2); without one, it is rows 0 and 1.
            for (int r = parent ? 2 : 1; r < count; ++r) {
                const double a = numericKey(model, r - 1, column);
                const double b = numericKey(model, r, column);
                FUZZ_CHECK(order == Qt::AscendingOrder ? a <= b : a >= b);
            }
        }
    }
    // Sorting only reorders: the same rows, every cell the same.
    QStringList after;
    for (int r = 0; r < count; ++r) {
        QString line;
        for (int c = 0; c < ColumnCount; ++c)
            line += model.cellText(r, c) + u'|' + model.cellTag(r, c) + u'|';
        after << line;
    }
    after.sort();
    FUZZ_CHECK(before == after);
}

} // namespace

// The application object is made once, before any input, because the model's decoration reads
// pictures.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzsupport::bytes(data, size);
    (void)isDiskListing(text);

    std::vector<RecordItem> items;
    qsizetype from = 0;
    // Each item begins at or after from and ends after it begins. Starting the next scan at
    // item->end therefore always moves forward, and the loop ends.
    while (const std::optional<RecordItem> item = nextRecordItem(text, from)) {
        FUZZ_CHECK(item->begin >= from);
        FUZZ_CHECK(item->end > item->begin && item->end <= text.size());
        for (int a = 0; a < AttributeCount; ++a) {
            if (!item->present[a])
                continue;
            const Span s = item->values[a];
            // A present attribute value lies strictly inside its item, never on the first or last
            // byte.
            FUZZ_CHECK(qsizetype(s.off) > item->begin);
            FUZZ_CHECK(qsizetype(s.off) + qsizetype(s.len) < item->end);
        }
        items.push_back(*item);
        from = item->end;
    }

    for (TabKind kind : { TabKind::Search, TabKind::Browse }) {
        // Both tab kinds read the same text. The count must match the quoted items the scan found.
        const std::vector<ResultRow> rows = rowsFromRecords(text, kind);
        // Every item with a quote gives a row.
        FUZZ_CHECK(qsizetype(rows.size())
            == std::count_if(
                items.begin(), items.end(), [](const RecordItem &item) { return item.hasQuote; }));
        for (const ResultRow &row : rows)
            checkRow(text, row);
        checkModel(text, kind, rows);
    }
    if (!items.empty())
        FUZZ_CHECK(!rowFromItem(text, items.front(), TabKind::Other));
    return 0;
}
