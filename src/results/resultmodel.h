#pragma once
// The rows of one tab's result list. Rows are compact (spans of the record bytes and values);
// cell texts are made only when a cell is shown or asked for.
#include "results/resultrow.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QLocale>
#include <QStringList>
#include <memory>
#include <vector>

class QPixmap;

namespace results {

// The nine columns of a result list, as their headings name them.
enum Column : int {
    NameColumn,
    PlatformColumn, // the platform mark's icon; a disk row: nothing
    VisibilityColumn, // the visibility icon; a disk row: its disk id
    SizeColumn,
    ChangedColumn,
    CreatedColumn,
    TypeColumn, // MacType
    CreatorColumn, // MacCreator
    PathColumn, // the folder that holds the item
    ColumnCount
};

// The raw texts kept with a row's cells (ResultModel::cellTag), by the column they stand in.
enum Tag : int {
    FullNameTag = NameColumn, // the item's full name
    MarkTag = PlatformColumn, // the platform mark: in browse lists the disk's path separator
    VisibilityTag = VisibilityColumn,
    SizeTag = SizeColumn,
    ParentPathTag = SizeColumn, // on the parent row: the path one level up
    ChangedTag = ChangedColumn,
    ParentDiskIdTag = ChangedColumn, // on the parent row: the disk id
    CreatedTag = CreatedColumn,
    DiskIdTag = CreatorColumn, // on item rows of browse lists: the disk id
    DiskTextTag = PathColumn, // the disk's text
};

inline constexpr char16_t kParentRowText[] = u"..:<--";
inline constexpr char16_t kNoResultsText[] = u"NO RESULTS";

// The date text of date-seconds: the system's short date, a blank and its long time
// (without a time-zone name).
class DateTextFormat
{
public:
    explicit DateTextFormat(const QLocale &locale = QLocale());
    QString text(double dateSeconds) const;

private:
    QLocale m_locale;
    QString m_date;
    QString m_time;
};

// The named picture of a row picture (nullptr for none or a picture not yet drawn).
const QPixmap *rowPicturePixmap(RowPicture picture);

class ResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The raw text kept with a cell, as text.
    static constexpr int CellTagRole = Qt::UserRole + 1;

    explicit ResultModel(QObject *parent = nullptr);
    ~ResultModel() override;

    // Column headings 0 to 8 (a heading text split at ";"); missing ones are empty.
    void setHeadings(const QStringList &headings);
    QStringList headings() const { return m_headings; }
    // How a column's heading is aligned.
    void setHeadingAlignment(int column, Qt::Alignment alignment);

    // Drops every row and takes the record text that the coming rows point into.
    void startResult(const QByteArray &records, TabKind kind);
    // Drops every row; the list shows nothing.
    void clear();
    // Appends rows made from the record text given to startResult.
    void appendRows(const ResultRow *rows, qsizetype count);
    // The same, taking over the rows' storage (no copy).
    void appendRows(std::vector<ResultRow> &&rows);
    // The parent row "..:<--" of a folder listing: the path above and the disk id.
    void appendParentRow(const QString &parentPath, Span diskId);
    // The one row of an empty result.
    void appendNoResultsRow();

    TabKind tabKind() const { return m_kind; }
    const QByteArray &records() const { return m_records; }

    // What the list's handlers read, by row as the list shows it.
    QString cellText(int row, int column) const;
    QString cellTag(int row, int column) const;
    RowKind rowKind(int row) const;
    RowPicture rowPicture(int row) const;
    const QPixmap *rowPixmap(int row) const { return rowPicturePixmap(rowPicture(row)); }
    PlatformMark platformMark(int row) const;
    bool isInvisible(int row) const;
    const ResultRow &row(int row) const;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Numeric columns by value, text columns by the platform's collation (letter case
    // ignored), the parent row first in both directions; equal rows keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const ResultRow &stored(const ResultRow *row) const { return *row; }
    void dropRows();
    QString text(Span s) const { return spanText(m_records, s); }
    bool numericColumn(int column) const;
    double sortValue(const ResultRow &r, int column) const;
    QByteArrayView sortText(const ResultRow &r, int column) const;

    QByteArray m_records;
    TabKind m_kind = TabKind::Search;
    std::vector<std::vector<ResultRow>> m_blocks; // the rows, as they were handed over
    std::vector<const ResultRow *> m_order; // shown row -> its row in a block
    QString m_parentPath;
    QStringList m_headings;
    Qt::Alignment m_headingAlignment[ColumnCount] = {};
    DateTextFormat m_dates;
    int m_sortColumn = -1;
    size_t m_sortedRows = size_t(-1); // rows when last sorted; rows added since void it
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace results
