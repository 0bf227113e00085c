/*
 * Cuts a result's UTF-8 record text into record items and turns each item into a ResultRow whose
 * text fields are spans (offset and length) into that same text, so values are neither copied nor
 * decoded. nextRecordItem reads one item's attributes with a small tokenizer and keeps the first
 * value of each known attribute. rowFromItem replaces blank values and derives the display length,
 * picture, disk parts, platform mark and numbers, choosing differently by tab kind. readRows in
 * the header chains the two, rowsFromRecords gathers every row, and parentRowOf reads only the
 * first item of a browse listing.
 */
#include "results/recordparser.h"

#include "platform/bytetext.h"
#include "platform/numbers.h"
#include "settings/textfunctions.h"

#include <QVarLengthArray>
#include <cstring>

namespace results {

// The whole text must match, ignoring case: "Search" or "BROWSE" pick their kinds, while
// "searches" or an empty text give Other.
TabKind tabKindFromText(QStringView text)
{
    if (text.compare(u"search", Qt::CaseInsensitive) == 0)
        return TabKind::Search;
    if (text.compare(u"browse", Qt::CaseInsensitive) == 0)
        return TabKind::Browse;
    return TabKind::Other;
}

namespace {

constexpr char kRecordOpen[] = "<record ";
constexpr qsizetype kRecordOpenLen = 8;

using platform::asciiLower;
using platform::equalsFolded;
using platform::isAsciiSpace;

// Gives the Attribute index of a name, or -1. The length check and the first letter narrow the
// candidates before one case-folded comparison. For two-letter names starting with "m" only the
// second letter decides, so "MT" is Mt and "mc" is Mc.
int attributeOf(const char *name, qsizetype len)
{
    if (len < 2 || len > 5)
        return -1;
    switch (asciiLower(name[0])) {
    case 'p':
        return len == 5 && equalsFolded(name, "ppath", 5) ? Ppath : -1;
    case 'n':
        return len == 4 && equalsFolded(name, "name", 4) ? Name : -1;
    case 'i':
        return len == 5 && equalsFolded(name, "itype", 5) ? Itype : -1;
    case 'd':
        if (len == 4)
            return equalsFolded(name, "disk", 4) ? Disk : -1;
        if (len == 3 && equalsFolded(name, "dcr", 3))
            return Dcr;
        return len == 3 && equalsFolded(name, "dmd", 3) ? Dmd : -1;
    case 's':
        return len == 4 && equalsFolded(name, "size", 4) ? Size : -1;
    case 'v':
        return len == 3 && equalsFolded(name, "vis", 3) ? Vis : -1;
    case 'm':
        if (len != 2)
            return -1;
        if (asciiLower(name[1]) == 't')
            return Mt;
        return asciiLower(name[1]) == 'c' ? Mc : -1;
    default:
        return -1;
    }
}

inline Span makeSpan(qsizetype off, qsizetype len)
{
    return { quint32(off), quint32(len) };
}

// A value as the row sees it: an empty or all-white value is a single blank.
Span rowValue(QByteArrayView text, const RecordItem &item, Attribute a)
{
    // An attribute the item never had reads as the blank span too.
    if (!item.present[a])
        return Span::blank();
    const Span s = item.values[a];
    return platform::isBlankBytes(QByteArrayView(text.data() + s.off, s.len)) ? Span::blank() : s;
}

bool bytesEqualIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    // Pure ASCII is compared byte by byte; anything else is decoded as UTF-8 and compared with
    // Qt's case folding.
    if (!platform::isAsciiBytes(a) || !platform::isAsciiBytes(b))
        return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
    return platform::equalsIgnoringAsciiCase(a, b);
}

// The name up to its first ":" unless that part equals the part after it; then the whole name.
quint32 displayLength(QByteArrayView text, Span name)
{
    const QByteArrayView v = spanBytes(text, name);
    // Example: "Data:data" compares "Data" with "data", which are equal ignoring case, so all 9
    // bytes show; "Disk:Folder" shows only the 4 bytes "Disk". With a second colon, only the text
    // between the first two colons is compared.
    const qsizetype c1 = v.indexOf(':');
    if (c1 < 0)
        return quint32(v.size());
    const qsizetype c2 = v.indexOf(':', c1 + 1);
    const QByteArrayView first = v.first(c1);
    const QByteArrayView second = c2 < 0 ? v.sliced(c1 + 1) : v.sliced(c1 + 1, c2 - c1 - 1);
    return bytesEqualIgnoringCase(first, second) ? quint32(v.size()) : quint32(c1);
}

PlatformMark platformOf(QByteArrayView mark)
{
    // The mark must match whole and exactly, except "asl", whose case is ignored; any other text
    // gives None.
    if (mark == ":")
        return PlatformMark::Mac;
    if (mark == "\\")
        return PlatformMark::Windows;
    if (mark == "/")
        return PlatformMark::Linux;
    if (mark.size() == 3 && equalsFolded(mark.data(), "asl", 3))
        return PlatformMark::Spotlight;
    return PlatformMark::None;
}

} // namespace

double leadingNumber(QByteArrayView bytes)
{
    // Plain digits, the usual case, are read here; anything else as text is read.
    qsizetype i = 0;
    double value = 0;
    // Fast path: "123" returns 123 here without building any text. A dot after the digits, a first
    // byte that is not a digit, or an empty view goes on to the text reader below.
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
        value = value * 10 + (bytes[i++] - '0');
    if (i > 0 && (i == bytes.size() || bytes[i] != '.'))
        return value;
    // Only ASCII can be part of a number; anything else ends it, as it does in text.
    QVarLengthArray<char16_t, 64> wide(bytes.size());
    // Each byte becomes one UTF-16 unit, so a multi-byte UTF-8 character becomes several
    // replacement characters, and any of them stops the number.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        wide[i] = c < 0x80 ? char16_t(c) : u'\xfffd';
    }
    return platform::leadingNumber(QStringView(wide.data(), wide.size()));
}

Span diskPart(QByteArrayView text, Span disk, int n)
{
    // The blank span is part 1 of itself, and it has no other part.
    if (disk.isBlank())
        return n == 1 ? disk : Span();
    const QByteArrayView v = spanBytes(text, disk);
    qsizetype start = 0;
    // Example: for "a::/::b::/::c" and n = 2, the first separator is at 1, so part 2 starts at 6
    // and stops at the next separator at 7, giving the one byte "b"; n = 4 runs out of separators
    // and returns the empty span.
    for (int part = 1;; ++part) {
        const qsizetype sep = v.indexOf("::/::", start);
        const qsizetype stop = sep < 0 ? v.size() : sep;
        if (part == n)
            return makeSpan(disk.off + start, stop - start);
        if (sep < 0)
            return Span();
        start = sep + 5;
    }
}

bool isDiskListing(QByteArrayView text)
{
    static const char needle[] = " vis=\"quil-disk\"";
    // The leading blank keeps a longer name ending in "vis", such as "xvis=", from matching.
    return platform::findBytes(text, needle) >= 0;
}

std::optional<RecordItem> nextRecordItem(QByteArrayView text, qsizetype from)
{
    const qsizetype at
        = platform::findBytes(text, QByteArrayView(kRecordOpen, kRecordOpenLen), from);
    if (at < 0)
        return std::nullopt;
    const char *d = text.data();
    const qsizetype n = text.size();
    RecordItem item;
    item.begin = at;
    qsizetype p = at + kRecordOpenLen;
    while (p < n) {
        const char c = d[p];
        if (isAsciiSpace(c)) {
            ++p;
            continue;
        }
        if (c == '/' && p + 1 < n && d[p + 1] == '>') {
            p += 2;
            break;
        }
        if (c == '<')
            break; // this item was never closed; the next one begins here
        if (c == '"') {
            // Quoted text where no attribute stands: passed over whole.
            item.hasQuote = true;
            const void *q = std::memchr(d + p + 1, '"', size_t(n - p - 1));
            if (!q) {
                p = n;
                break;
            }
            p = static_cast<const char *>(q) - d + 1;
            continue;
        }
        const qsizetype nameStart = p;
        // A name runs until a blank or a character that could start a value, close the item or
        // open another tag.
        while (p < n && !isAsciiSpace(d[p]) && d[p] != '=' && d[p] != '"' && d[p] != '/'
            && d[p] != '>' && d[p] != '<')
            ++p;
        const qsizetype nameEnd = p;
        if (nameEnd == nameStart) {
            ++p; // a stray "=", ">" or "/"
            continue;
        }
        while (p < n && isAsciiSpace(d[p]))
            ++p;
        // A name with no "=" after it is dropped; p stays on the next character, which is read
        // afresh on the next pass.
        if (p >= n || d[p] != '=')
            continue;
        ++p;
        while (p < n && isAsciiSpace(d[p]))
            ++p;
        // An unquoted value, as in a=b, is never taken; its first character is read as a new name
        // on the next pass.
        if (p >= n || d[p] != '"')
            continue;
        // hasQuote records that at least one quote was seen; readRows makes no row for an item
        // without one.
        item.hasQuote = true;
        const qsizetype valueStart = p + 1;
        const void *q = std::memchr(d + valueStart, '"', size_t(n - valueStart));
        if (!q) {
            p = n; // an unclosed value ends the text
            break;
        }
        const qsizetype valueEnd = static_cast<const char *>(q) - d;
        p = valueEnd + 1;
        const int a = attributeOf(d + nameStart, nameEnd - nameStart);
        // When an attribute appears twice, the first value is kept and later ones are passed over.
        if (a >= 0 && !item.present[a]) {
            item.present[a] = true;
            item.values[a] = makeSpan(valueStart, valueEnd - valueStart);
        }
    }
    // end lies past "/>", at the "<" that cut off an unclosed item, or at the end of the text, so
    // a search from end never reads this item again.
    item.end = p;
    return item;
}

std::optional<ResultRow> rowFromItem(QByteArrayView text, const RecordItem &item, TabKind kind)
{
    if (kind == TabKind::Other)
        return std::nullopt;
    ResultRow row;
    row.ppath = rowValue(text, item, Ppath);
    row.name = rowValue(text, item, Name);
    const Span itype = rowValue(text, item, Itype);
    const Span disk = rowValue(text, item, Disk);
    row.size = rowValue(text, item, Size);
    row.dcr = rowValue(text, item, Dcr);
    row.dmd = rowValue(text, item, Dmd);
    row.vis = rowValue(text, item, Vis);
    row.mt = rowValue(text, item, Mt);
    row.mc = rowValue(text, item, Mc);

    const QByteArrayView vis = spanBytes(text, row.vis);
    // A disk row needs both a browse tab and a vis value of exactly "quil-disk" in any letter
    // case; in a search tab the same record becomes an item.
    const bool diskRow
        = kind == TabKind::Browse && vis.size() == 9 && equalsFolded(vis.data(), "quil-disk", 9);
    row.kind = diskRow ? RowKind::Disk : RowKind::Item;
    row.displayLen = displayLength(text, row.name);
    // The leading number of itype picks the picture: 1 is a folder for both row kinds, 2 an alias
    // for items, and any other value a disk or a file.
    const qint32 type = platform::toInt32(leadingNumber(spanBytes(text, itype)));
    row.diskId = diskPart(text, disk, 1);
    if (diskRow) {
        row.picture = type == 1 ? RowPicture::Folder : RowPicture::Disk;
        // Disk rows take part 7 of the disk descriptor as their disk text, items part 5; both take
        // part 1 as disk id.
        row.diskText = diskPart(text, disk, 7);
        row.mark = diskPart(text, disk, 2);
    } else {
        row.picture = type == 1 ? RowPicture::Folder
            : type == 2         ? RowPicture::Alias
                                : RowPicture::File;
        row.diskText = diskPart(text, disk, 5);
        // When the descriptor holds "****::/::****", the mark is everything before it rather than
        // part 2.
        const qsizetype star = spanBytes(text, disk).indexOf("****::/::****");
        row.mark
            = star >= 0 && !disk.isBlank() ? makeSpan(disk.off, star) : diskPart(text, disk, 2);
        row.sizeValue = leadingNumber(spanBytes(text, row.size));
        row.dmdValue = leadingNumber(spanBytes(text, row.dmd));
        row.dcrValue = leadingNumber(spanBytes(text, row.dcr));
        // Only a vis of exactly "0" hides an item; a blank vis has already become " " and so does
        // not.
        row.invisible = spanBytes(text, row.vis) == "0";
    }
    row.platform = platformOf(spanBytes(text, row.mark));
    return row;
}

std::optional<ResultRow> parseRecord(QByteArrayView item, TabKind kind)
{
    const auto found = nextRecordItem(item, 0);
    if (!found)
        return std::nullopt;
    return rowFromItem(item, *found, kind);
}

std::vector<ResultRow> rowsFromRecords(QByteArrayView text, TabKind kind)
{
    std::vector<ResultRow> rows;
    // No limit and a stop that never fires: rows come from every item that holds a quote.
    readRows(
        text, kind, 0, -1, [&](ResultRow &&row) { rows.push_back(row); }, [] { return false; });
    return rows;
}

std::optional<ParentRow> parentRowOf(QByteArrayView text, TabKind kind)
{
    // Search tabs and listings of disks get no parent row.
    if (kind != TabKind::Browse || isDiskListing(text))
        return std::nullopt;
    ParentRow parent;
    // With no record at all a parent row still comes back, with an empty path and a default disk
    // id.
    if (const auto first = nextRecordItem(text, 0)) {
        // Raw values are used here, unlike in rowFromItem: a missing attribute gives the empty
        // span, not the blank, and an all-white value stays as written.
        const Span ppath = first->present[Ppath] ? first->values[Ppath] : Span();
        const Span disk = first->present[Disk] ? first->values[Disk] : Span();
        parent.path
            = gfs::getParrentPath(spanText(text, ppath), spanText(text, diskPart(text, disk, 2)));
        parent.diskId = diskPart(text, disk, 1);
    }
    return parent;
}

} // namespace results
