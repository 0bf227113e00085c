/*
 * Keeps one result as its raw record bytes plus a table model over rows whose text fields are
 * spans into those bytes. startResult resets the model with new bytes and must come before rows
 * parsed from them are appended. appendRows stores each batch as a block and adds a pointer to
 * each of its rows to m_order, the display order that rowCount, data and the row accessors index.
 * Cell texts, tags, dates and sizes are built only when asked for, from the spans and the parsed
 * numbers. sort reorders only m_order and moves persistent indexes along with their rows.
 */
#include "results/resultmodel.h"

#include "platform/dates.h"
#include "resources/pictures.h"
#include "results/recordparser.h"
#include "results/rowordering.h"
#include "settings/textfunctions.h"

#include <QPixmap>
#include <algorithm>
#include <limits>

namespace results {

namespace {

// A time format without its time-zone part ("t" outside quotes, and the blanks before it).
QString withoutTimeZone(const QString &format)
{
    // Example: "h:mm:ss t" becomes "h:mm:ss"; a t inside quotes, as in "'at'", is kept, and the
    // quote marks themselves are copied so the format keeps its literal text.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            // Blanks before the t go with it, so no stray space stays where the zone was;
            // trimmed() removes any blank left at either end.
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

// Dates use the locale's short date format, times its long time format without the zone.
DateTextFormat::DateTextFormat(const QLocale &locale)
    : m_locale(locale)
    , m_date(locale.dateFormat(QLocale::ShortFormat))
    , m_time(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)))
{ }

QString DateTextFormat::text(double dateSeconds) const
{
    const platform::WallClock wall = platform::wallClockFromDateSeconds(dateSeconds);
    return m_locale.toString(wall.date, m_date) + u' ' + m_locale.toString(wall.time, m_time);
}

const QPixmap *rowPicturePixmap(RowPicture picture)
{
    switch (picture) {
    case RowPicture::None:
        return nullptr;
    case RowPicture::File:
        return pictures::iconFile();
    case RowPicture::Folder:
        return pictures::iconFolder();
    case RowPicture::Alias:
        return pictures::iconAlias();
    case RowPicture::Disk:
        return pictures::iconDisk();
    case RowPicture::MotherDir:
        return pictures::iconMotherDIR();
    }
    // Reached only for a value that matches no enumerator.
    return nullptr;
}

ResultModel::ResultModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

ResultModel::~ResultModel() = default;

void ResultModel::setHeadings(const QStringList &headings)
{
    // Headings are cut or padded to exactly ColumnCount, so headerData can index any column in
    // range.
    m_headings = headings.mid(0, ColumnCount);
    while (m_headings.size() < ColumnCount)
        m_headings.append(QString());
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void ResultModel::setHeadingAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_headingAlignment[column] = alignment;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ResultModel::dropRows()
{
    m_blocks.clear();
    m_order.clear();
    // size_t(-1) never equals a row count, so the next sort runs even for the column and order
    // used last.
    m_sortedRows = size_t(-1);
    // Gives back the capacity reserved for the previous result.
    m_order.shrink_to_fit();
    m_parentPath.clear();
}

void ResultModel::startResult(const QByteArray &records, TabKind kind)
{
    // The reset covers both dropping the old rows and taking the new bytes, so no view sees a row
    // whose spans point into other text.
    beginResetModel();
    dropRows();
    m_records = records;
    m_kind = kind;
    // Room for as many rows as the text could hold; pages are used only as rows come.
    m_order.reserve(size_t(records.size() / 64));
    endResetModel();
}

void ResultModel::clear()
{
    // The tab kind stays; only the rows and the bytes go.
    startResult(QByteArray(), m_kind);
}

void ResultModel::appendRows(const ResultRow *rows, qsizetype count)
{
    if (count > 0)
        appendRows(std::vector<ResultRow>(rows, rows + count));
}

void ResultModel::appendRows(std::vector<ResultRow> &&rows)
{
    if (rows.empty())
        return;
    // New rows always go after the last shown row, even after a sort.
    const int first = int(m_order.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // The block is stored first and the pointers are taken from the stored block's rows.
    m_blocks.push_back(std::move(rows));
    for (const ResultRow &row : m_blocks.back())
        m_order.push_back(&row);
    endInsertRows();
}

void ResultModel::appendParentRow(const QString &parentPath, Span diskId)
{
    ResultRow row;
    row.kind = RowKind::Parent;
    row.picture = RowPicture::MotherDir;
    row.diskId = diskId;
    // The model keeps one parent path; cellTag returns it for any parent row.
    m_parentPath = parentPath;
    appendRows(&row, 1);
}

void ResultModel::appendNoResultsRow()
{
    ResultRow row;
    row.kind = RowKind::NoResults;
    appendRows(&row, 1);
}

const ResultRow &ResultModel::row(int r) const
{
    // No bounds check: callers of row, rowKind and the other row accessors must pass 0 <= r <
    // rowCount().
    return stored(m_order[size_t(r)]);
}

QString ResultModel::cellText(int r, int column) const
{
    if (r < 0 || r >= rowCount())
        return QString();
    const ResultRow &x = row(r);
    switch (x.kind) {
    case RowKind::Parent:
        // Parent and no-results rows show only a fixed text, and only in the name column.
        return column == NameColumn ? QString::fromUtf16(kParentRowText) : QString();
    case RowKind::NoResults:
        return column == NameColumn ? QString::fromUtf16(kNoResultsText) : QString();
    case RowKind::Disk:
        switch (column) {
        case NameColumn:
            // Only the first displayLen bytes of the name show, as displayLength in the record
            // parser chose, e.g. "Disk" of "Disk:Folder".
            return text({ x.name.off, x.displayLen });
        case VisibilityColumn:
            // Disk rows put their disk id in the visibility column.
            return text(x.diskId);
        case SizeColumn:
            return text(x.size);
        case PathColumn:
            return text(x.ppath);
        default:
            return QString();
        }
    case RowKind::Item:
        switch (column) {
        case NameColumn:
            return text({ x.name.off, x.displayLen });
        case SizeColumn:
            // Size and dates of items come from the numbers parsed when the row was made, not from
            // their raw text.
            return gfs::sizeFormatModifier(x.sizeValue);
        case ChangedColumn:
            return m_dates.text(x.dmdValue);
        case CreatedColumn:
            return m_dates.text(x.dcrValue);
        case TypeColumn:
            return text(x.mt);
        case CreatorColumn:
            return text(x.mc);
        case PathColumn:
            return text(x.ppath);
        default:
            return QString();
        }
    }
    return QString();
}

QString ResultModel::cellTag(int r, int column) const
{
    if (r < 0 || r >= rowCount())
        return QString();
    const ResultRow &x = row(r);
    switch (x.kind) {
    case RowKind::NoResults:
        return QString();
    case RowKind::Parent:
        if (column == ParentPathTag)
            return m_parentPath;
        if (column == ParentDiskIdTag)
            return text(x.diskId);
        return QString();
    case RowKind::Disk:
        switch (column) {
        case FullNameTag:
            // Tags carry the raw values behind the shown texts, such as the whole name where only
            // part of it is shown.
            return text(x.name);
        case MarkTag:
            return text(x.mark);
        case DiskTextTag:
            return text(x.diskText);
        default:
            return QString();
        }
    case RowKind::Item:
        switch (column) {
        case FullNameTag:
            return text(x.name);
        case MarkTag:
            return text(x.mark);
        case VisibilityTag:
            return text(x.vis);
        case SizeTag:
            return text(x.size);
        case ChangedTag:
            return text(x.dmd);
        case CreatedTag:
            return text(x.dcr);
        case DiskIdTag:
            // The disk id tag is given only in browse tabs.
            return m_kind == TabKind::Browse ? text(x.diskId) : QString();
        case DiskTextTag:
            return text(x.diskText);
        default:
            return QString();
        }
    }
    return QString();
}

RowKind ResultModel::rowKind(int r) const
{
    return row(r).kind;
}

RowPicture ResultModel::rowPicture(int r) const
{
    return row(r).picture;
}

PlatformMark ResultModel::platformMark(int r) const
{
    return row(r).platform;
}

bool ResultModel::isInvisible(int r) const
{
    const ResultRow &x = row(r);
    return x.kind == RowKind::Item && x.invisible;
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case CellTagRole:
        return cellTag(index.row(), index.column());
    case Qt::DecorationRole:
        // Only the name column carries a picture.
        if (index.column() == NameColumn) {
            if (const QPixmap *picture = rowPixmap(index.row()))
                return *picture;
        }
        return {};
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_headings.size())
        return m_headings[section];
    // An alignment of zero counts as not set, and the base class answers instead.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= 0
        && section < ColumnCount && m_headingAlignment[section])
        return int(m_headingAlignment[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ResultModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are enabled and selectable, never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ResultModel::numericColumn(int column) const
{
    if (m_kind == TabKind::Browse)
        return column >= VisibilityColumn
            && column <= CreatedColumn; // the creation date by value, as the other date
    return column >= PlatformColumn && column <= CreatedColumn;
}

double ResultModel::sortValue(const ResultRow &r, int column) const
{
    // Rows without the tag: 0 in search lists, -1 in browse lists.
    const double none = m_kind == TabKind::Browse ? -1.0 : 0.0;
    // Disk, parent and no-results rows all take the same none value, so among the numbers they
    // sort as one group.
    if (r.kind != RowKind::Item)
        return none;
    switch (column) {
    case PlatformColumn:
        // Platform and visibility are read as numbers from their raw text on every sort.
        return leadingNumber(spanBytes(m_records, r.mark));
    case VisibilityColumn:
        return leadingNumber(spanBytes(m_records, r.vis));
    case SizeColumn:
        return r.sizeValue;
    case ChangedColumn:
        return r.dmdValue;
    case CreatedColumn:
        return r.dcrValue;
    default:
        return none;
    }
}

QByteArrayView ResultModel::sortText(const ResultRow &r, int column) const
{
    if (r.kind == RowKind::Parent || r.kind == RowKind::NoResults)
        return column == NameColumn && r.kind == RowKind::NoResults ? QByteArrayView("NO RESULTS")
                                                                    : QByteArrayView();
    switch (column) {
    case NameColumn:
        return spanBytes(m_records, { r.name.off, r.displayLen });
    case VisibilityColumn:
        return r.kind == RowKind::Disk ? spanBytes(m_records, r.diskId) : QByteArrayView();
    case SizeColumn:
        return r.kind == RowKind::Disk ? spanBytes(m_records, r.size) : QByteArrayView();
    case TypeColumn:
        return r.kind == RowKind::Item ? spanBytes(m_records, r.mt) : QByteArrayView();
    case CreatorColumn:
        return r.kind == RowKind::Item ? spanBytes(m_records, r.mc) : QByteArrayView();
    case PathColumn:
        return spanBytes(m_records, r.ppath);
    default:
        return QByteArrayView();
    }
}

void ResultModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Asked again for the order the rows already have (the view may ask twice): nothing to do.
    if (column == m_sortColumn && order == m_sortOrder && m_sortedRows == m_order.size())
        return;
    // Column and order are kept even when too few rows remain to move.
    m_sortColumn = column;
    m_sortOrder = order;
    const size_t n = m_order.size();
    if (n < 2)
        return;

    // Each shown row gets a key that already holds the direction; the parent row gets the
    // lowest. Pairs of (key, shown row) sort strictly, and equal keys keep their order.
    std::vector<quint32> perm(n);
    const bool ascending = order == Qt::AscendingOrder;
    if (numericColumn(column)) {
        std::vector<std::pair<double, quint32>> keyed(n);
        for (size_t i = 0; i < n; ++i) {
            const ResultRow &r = stored(m_order[i]);
            const double v = sortValue(r, column);
            // Descending order sorts on -v, so one ascending std::sort serves both directions; the
            // parent row's minus infinity is not negated, so it stays first either way.
            keyed[i] = { r.kind == RowKind::Parent ? -std::numeric_limits<double>::infinity()
                    : ascending                    ? v
                                                   : -v,
                quint32(i) };
        }
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < n; ++i)
            perm[i] = keyed[i].second;
    } else {
        std::vector<QByteArrayView> texts(n);
        for (size_t i = 0; i < n; ++i)
            texts[i] = sortText(stored(m_order[i]), column);
        // One collation rank per row, in the current row order.
        const std::vector<quint32> ranks = collationRanks(texts);
        const quint32 top = n ? *std::max_element(ranks.begin(), ranks.end()) + 1 : 1;
        // A counting sort by key: stable, and linear in the rows.
        std::vector<quint32> keys(n);
        // One slot per key from 0 to top, plus one because counts are stored one slot ahead of
        // their key.
        std::vector<quint32> start(size_t(top) + 2, 0);
        for (size_t i = 0; i < n; ++i) {
            const bool parent = stored(m_order[i]).kind == RowKind::Parent;
            // Parent rows get key 0; other rows get rank + 1 ascending or top - rank descending,
            // both within 1..top. Example: ranks [2, 0, 1] ascending give keys [3, 1, 2], the
            // prefix sums make start [0, 0, 1, 2, 3], and placing each row at its key's next slot
            // gives perm [1, 2, 0].
            keys[i] = parent ? 0 : ascending ? ranks[i] + 1 : top - ranks[i];
            ++start[keys[i] + 1];
        }
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (size_t i = 0; i < n; ++i)
            perm[start[keys[i]]++] = quint32(i);
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<const ResultRow *> newOrder(n);
    std::vector<quint32> newRowOf(n);
    for (size_t i = 0; i < n; ++i) {
        // perm[i] is the old position of the row that now stands at i; newRowOf is its inverse,
        // mapping old position to new.
        newOrder[i] = m_order[perm[i]];
        newRowOf[perm[i]] = quint32(i);
    }
    m_order.swap(newOrder);
    // Persistent indexes, such as the selection, follow their rows: each keeps its column and
    // moves to its row's new position.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << this->index(int(newRowOf[size_t(index.row())]), index.column());
    changePersistentIndexList(before, after);
    // Records how many rows this order covers, so a repeated request is skipped only while no rows
    // have been appended since.
    m_sortedRows = m_order.size();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace results
