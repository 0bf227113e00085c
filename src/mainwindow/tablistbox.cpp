#include "mainwindow/tablistbox.h"

#include "platform/progresswheel.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>

// Designed column widths.
static constexpr int kColumnWidths[tablistbox::kColumnCount]
    = { 150, 25, 25, 100, 150, 150, 60, 60, 500 };

tablistbox::tablistbox(QWidget *parent)
    : QTableView(parent)
    , m_rows(new QStandardItemModel(0, kColumnCount, this))
{
    for (Qt::Alignment &a : m_alignment)
        a = Qt::AlignLeft | Qt::AlignVCenter;
    setModel(m_rows);
    setHeadings({});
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
    for (int c = 0; c < kColumnCount; ++c)
        setColumnWidth(c, kColumnWidths[c]);
}

void tablistbox::hideProgress()
{
    for (QWidget *progress : { static_cast<QWidget *>(myprogresswheel.data()),
             static_cast<QWidget *>(myprogresstext.data()) }) {
        if (progress) {
            progress->setEnabled(false);
            progress->hide();
        }
    }
}

void tablistbox::setHeadings(const QStringList &headings)
{
    for (int c = 0; c < kColumnCount; ++c)
        m_rows->setHeaderData(c, Qt::Horizontal, c < headings.size() ? headings.at(c) : QString());
}

QString tablistbox::heading(int column) const
{
    return m_rows->headerData(column, Qt::Horizontal).toString();
}

void tablistbox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= kColumnCount)
        return;
    m_alignment[column] = alignment | Qt::AlignVCenter;
    m_rows->setHeaderData(column, Qt::Horizontal, int(m_alignment[column]), Qt::TextAlignmentRole);
    for (int r = 0; r < m_rows->rowCount(); ++r)
        if (QStandardItem *item = m_rows->item(r, column))
            item->setTextAlignment(m_alignment[column]);
}

Qt::Alignment tablistbox::columnAlignment(int column) const
{
    return column >= 0 && column < kColumnCount ? m_alignment[column] & Qt::AlignHorizontal_Mask
                                                : Qt::Alignment();
}

int tablistbox::rowCount() const
{
    return m_rows->rowCount();
}

void tablistbox::addRow(const QStringList &cells)
{
    QList<QStandardItem *> items;
    for (int c = 0; c < kColumnCount; ++c) {
        auto *item = new QStandardItem(c < cells.size() ? cells.at(c) : QString());
        item->setTextAlignment(m_alignment[c]);
        items.append(item);
    }
    m_rows->appendRow(items);
}

void tablistbox::deleteAllRows()
{
    m_rows->removeRows(0, m_rows->rowCount());
}

QString tablistbox::cell(int row, int column) const
{
    return m_rows->data(m_rows->index(row, column)).toString();
}

void tablistbox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    emit Change();
}
