#pragma once
// One row of a tab's result list, kept compact: every text is a span of the record bytes
// that arrived (the model holds them once), numbers are kept as values.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace results {

// The tab's kind, from tablistbox::lbttype.
enum class TabKind : quint8 { Other, Search, Browse };
TabKind tabKindFromText(QStringView text);

enum class RowKind : quint8 { Item, Disk, Parent, NoResults };

// Which named picture a row shows (see results::rowPicturePixmap).
enum class RowPicture : quint8 { None, File, Folder, Alias, Disk, MotherDir };

// The platform mark (MarkTag), as the painting knows it.
enum class PlatformMark : quint8 { None, Mac, Windows, Linux, Spotlight };

// A slice of the record bytes. A value that was blank reads as a single " ".
struct Span
{
    static constexpr quint32 kBlank = 0xffffffffu;
    quint32 off = 0;
    quint32 len = 0;

    bool isBlank() const { return off == kBlank; }
    bool isEmpty() const { return !isBlank() && len == 0; }
    static Span blank() { return { kBlank, 1 }; }
};

inline QByteArrayView spanBytes(QByteArrayView buffer, Span s)
{
    if (s.isBlank())
        return QByteArrayView(" ", 1);
    return buffer.sliced(s.off, s.len);
}

inline QString spanText(QByteArrayView buffer, Span s)
{
    if (s.len == 0)
        return QString();
    return QString::fromUtf8(spanBytes(buffer, s));
}

// The row of one record. Which spans a row kind uses is told by ResultModel::cellText and
// ResultModel::cellTag (results::Column and results::Tag, in resultmodel.h).
struct ResultRow
{
    Span name; // FullNameTag; the display name (NameColumn) is its first displayLen bytes
    Span ppath; // PathColumn
    Span diskText; // DiskTextTag: disk part 5 (item rows) or part 7 (disk rows)
    Span mark; // MarkTag: the platform mark (disk rows: disk part 2)
    Span vis; // VisibilityTag
    Span size; // SizeTag; the SizeColumn text of a disk row
    Span dmd; // ChangedTag
    Span dcr; // CreatedTag
    Span mt; // TypeColumn
    Span mc; // CreatorColumn
    Span diskId; // disk part 1: DiskIdTag of browse item rows, VisibilityColumn of disk rows
    quint32 displayLen = 0;
    double sizeValue = 0;
    double dmdValue = 0;
    double dcrValue = 0;
    RowKind kind = RowKind::Item;
    RowPicture picture = RowPicture::None;
    PlatformMark platform = PlatformMark::None;
    bool invisible = false; // tag 2 is "0"
};

} // namespace results
