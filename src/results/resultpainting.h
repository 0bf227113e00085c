#pragma once
// How result lists are painted: light stripes behind every other row (and on beneath the
// last row), none on the selected row; the platform icon in column 1 and the visibility icon
// in column 2. The icons are put together with their masks once and kept.
#include <QStyledItemDelegate>

class QTableView;

namespace results {

inline constexpr QRgb kStripeColour = 0xfff0f0f0; // RGB(240,240,240)

class ResultCellPainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

// Sets the cell painter on the view and stripes the empty part of the list under its rows.
void installResultPainting(QTableView *view);

} // namespace results
