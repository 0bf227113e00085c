/*
 * The view for one tab's results. The constructor sets it up to show its own result model as a
 * read-only table: one row selected at a time, fixed 20-pixel rows, no row header, and the
 * designed column widths. Each column's alignment is stored here and passed to the model's
 * headings, with vertical centring added. showResult hands the records to a filler and announces
 * it. Selection changes are passed on as Change after the view handles them.
 */
#include "mainwindow/tablistbox.h"

#include "platform/progresswheel.h"
#include "results/naplnac.h"

#include <QHeaderView>
#include <QLabel>

// Designed column widths.
static constexpr int kColumnWidths[results::ColumnCount]
    = { 150, 25, 25, 100, 150, 150, 60, 60, 500 };

tablistbox::tablistbox(QWidget *parent)
    : QTableView(parent)
    , m_model(new results::ResultModel(this))
{
    for (Qt::Alignment &a : m_alignment)
        a = Qt::AlignLeft | Qt::AlignVCenter;
    // Starts with one blank heading per column.
    m_model->setHeadings(QStringList(results::ColumnCount, QString()));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < results::ColumnCount; ++c)
        setColumnWidth(c, kColumnWidths[c]);
}

void tablistbox::hideProgress()
{
    // QPointer::data() gives null once the widget is deleted, so a deleted wheel or label is
    // skipped. The casts let one loop handle both widget types.
    for (QWidget *progress : { static_cast<QWidget *>(myprogresswheel.data()),
             static_cast<QWidget *>(myprogresstext.data()) }) {
        if (progress) {
            progress->setEnabled(false);
            progress->hide();
        }
    }
}

naplnac *tablistbox::showResult(const QByteArray &records)
{
    naplnac *filler = naplnac::start(this, records);
    // fillerStarted is raised only when start returned a filler; a null result is still returned
    // to the caller.
    if (filler)
        emit fillerStarted(filler);
    return filler;
}

void tablistbox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= results::ColumnCount)
        return;
    // Example: (3, AlignRight) stores AlignRight|AlignVCenter, and columnAlignment(3) masks it
    // back to AlignRight. A column outside 0..ColumnCount-1 is ignored here and reads as an empty
    // alignment.
    m_alignment[column] = alignment | Qt::AlignVCenter;
    m_model->setHeadingAlignment(column, m_alignment[column]);
}

Qt::Alignment tablistbox::columnAlignment(int column) const
{
    return column >= 0 && column < results::ColumnCount
        ? m_alignment[column] & Qt::AlignHorizontal_Mask
        : Qt::Alignment();
}

void tablistbox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // The base class runs first, so Change handlers see the updated selection.
    QTableView::selectionChanged(selected, deselected);
    emit Change();
}
