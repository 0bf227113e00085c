#pragma once
// Reading the records of a result: cutting the text into record items and turning one item
// into one row. Works on the UTF-8 bytes as they arrived; nothing is decoded here.
//
// The attributes of an item are read as a tokenizer reads them: a name counts only where an
// attribute may begin, never inside another value, and an item ends at the first "/>" that
// stands outside a value. An item without "/>" runs to the end of the text (or to the next
// "<" outside a value) and the scan stops there; the position always moves forward.
#include "results/resultrow.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace results {

// The ten attributes of a record, in the order they are read.
enum Attribute { Ppath, Name, Itype, Disk, Size, Dcr, Dmd, Vis, Mt, Mc, AttributeCount };

// One record item as found in the text: [begin, end) of the buffer, and its attribute values
// as they stand (no blank replacement). A missing attribute or an unclosed value is `missing`.
struct RecordItem
{
    qsizetype begin = 0;
    qsizetype end = 0;
    bool hasQuote = false; // an item without any double quote is skipped
    Span values[AttributeCount];
    bool present[AttributeCount] = {};
};

// The next record item at or after `from`, or nullopt when the text holds no further
// "<record " (letter case ignored). The next search starts at item.end.
std::optional<RecordItem> nextRecordItem(QByteArrayView text, qsizetype from);

// The row of an item for a tab of the given kind; nullopt for a kind other than search or
// browse. Blank values become " ".
std::optional<ResultRow> rowFromItem(QByteArrayView text, const RecordItem &item, TabKind kind);

// Reads the records that begin in [from, limit) (limit < 0: to the end of the text) and hands
// the row of each, for a tab of `kind`, to take(row); an item without a quote gives no row.
// stop() is asked before each item. Returns where the first record at or past `limit` begins;
// -1 when the text ended (or stop() said so) first.
template <typename Take, typename Stop>
qsizetype readRows(
    QByteArrayView text, TabKind kind, qsizetype from, qsizetype limit, Take &&take, Stop &&stop)
{
    while (!stop()) {
        const std::optional<RecordItem> item = nextRecordItem(text, from);
        if (!item)
            return -1;
        if (limit >= 0 && item->begin >= limit)
            return item->begin;
        from = item->end;
        if (!item->hasQuote)
            continue;
        if (std::optional<ResultRow> row = rowFromItem(text, *item, kind))
            take(std::move(*row));
    }
    return -1;
}

// The rows of every record of the text, for a tab of `kind`, in order.
std::vector<ResultRow> rowsFromRecords(QByteArrayView text, TabKind kind);

// The parent row "..:<--" that heads a browse tab's folder listing: the path above the first
// record's folder and that record's disk id. A search tab or a disk listing has none.
struct ParentRow
{
    QString path;
    Span diskId;
};
std::optional<ParentRow> parentRowOf(QByteArrayView text, TabKind kind);

// Convenience for one item given as its own text.
std::optional<ResultRow> parseRecord(QByteArrayView item, TabKind kind);

// True when the text holds a blank followed by vis="quil-disk" (letter case ignored).
bool isDiskListing(QByteArrayView text);

// The number at the start of the bytes, read as platform::leadingNumber reads text.
double leadingNumber(QByteArrayView bytes);

// Part n (from 1) of a disk descriptor split at "::/::"; a missing part is empty.
Span diskPart(QByteArrayView text, Span disk, int n);

} // namespace results
