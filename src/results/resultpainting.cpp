/*
 * Paints result-list cells and the empty area under the rows. ResultCellPainter stripes unselected
 * even rows and draws the row's platform or visibility icon, read from the ResultModel, then lets
 * the base delegate paint the text over it. The icons come from StampedIcon objects, one static
 * per icon and mask pair. Each combines an icon with its mask and rebuilds only when the key of
 * either picture changes. EmptyRowsStriper filters the viewport's paint events to carry the stripe
 * pattern past the last row, and installResultPainting attaches both to a view at most once.
 */
#include "results/resultpainting.h"

#include "resources/pictures.h"
#include "results/resultmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

namespace results {

namespace {

// An icon drawn through its mask picture into a 25 x 17 picture: black in the mask shows
// the icon, white hides it; what the mask does not cover stays clear.
class StampedIcon
{
public:
    using Accessor = const QPixmap *(*)();
    StampedIcon(Accessor icon, Accessor mask)
        : m_icon(icon)
        , m_mask(mask)
    { }

    // The composite, made on first use (and again should a picture appear later).
    const QPixmap *get()
    {
        // The accessors are called on every use, so a picture that appears after the first call is
        // picked up. Without an icon there is nothing to stamp, and the result is null.
        const QPixmap *icon = m_icon();
        const QPixmap *mask = m_mask();
        if (!icon || icon->isNull())
            return nullptr;
        // The composite is rebuilt whenever this combined key differs from the one it was made
        // with.
        const qint64 key = icon->cacheKey() ^ (mask ? mask->cacheKey() << 1 : 0);
        if (m_made && key == m_key)
            return &m_stamp;
        QImage image(25, 17, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.drawPixmap(0, 0, *icon);
        }
        // Without a usable mask, the icon stays as drawn, unmasked.
        if (mask && !mask->isNull()) {
            const QImage m = mask->toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    // Mask grey 0 (black) gives alpha 255 and keeps the pixel, grey 255 (white)
                    // gives 0 and clears it, and grey 128 gives 127. Pixels beyond the mask's size
                    // get 0.
                    const int alpha
                        = (x < m.width() && y < m.height()) ? 255 - qGray(m.pixel(x, y)) : 0;
                    const QColor c = QColor::fromRgba(line[x]);
                    // The pixel's own alpha is scaled, not replaced, so clear icon pixels stay
                    // clear. For example, alpha 200 under a grey-128 mask becomes 200*127/255 =
                    // 99.
                    line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(),
                        qAlpha(qUnpremultiply(line[x])) * alpha / 255));
                }
            }
        }
        m_stamp = QPixmap::fromImage(image);
        m_key = key;
        m_made = true;
        return &m_stamp;
    }

private:
    Accessor m_icon;
    Accessor m_mask;
    QPixmap m_stamp;
    qint64 m_key = 0;
    bool m_made = false;
};

StampedIcon &platformIcon(PlatformMark mark)
{
    // Static locals are built on the first call and kept, so each pair's composite is made once
    // and reused.
    static StampedIcon mac(&pictures::platformamacpic, &pictures::platformamacmask);
    static StampedIcon win(&pictures::platformawinpic, &pictures::platformawinmask);
    static StampedIcon linux_(&pictures::platformalinuxpic, &pictures::platformalinuxmask);
    static StampedIcon spotlight(
        &pictures::platformaspotlightpic, &pictures::platformaspotlightmask);
    switch (mark) {
    case PlatformMark::Mac:
        return mac;
    case PlatformMark::Windows:
        return win;
    case PlatformMark::Linux:
        return linux_;
    // Every mark other than Mac, Windows and Linux, Spotlight included, gets the spotlight icon.
    // paint never asks for None.
    default:
        return spotlight;
    }
}

StampedIcon &visibilityIcon(bool invisible)
{
    static StampedIcon visible(&pictures::visvisiblepic, &pictures::visvisiblemask);
    static StampedIcon hidden(&pictures::visinvisiblepic, &pictures::visinvisiblemask);
    return invisible ? hidden : visible;
}

// Stripes the even row positions under the last row; the view paints over it afterwards.
class EmptyRowsStriper : public QObject
{
public:
    explicit EmptyRowsStriper(QTableView *view)
        : QObject(view)
        , m_view(view)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the viewport paints itself. Returning false in every case lets
        // the view paint its rows on top.
        if (event->type() != QEvent::Paint || watched != m_view->viewport())
            return false;
        const QAbstractItemModel *model = m_view->model();
        const int rows = model ? model->rowCount() : 0;
        // Empty space has no sections of its own, so the stripes use the default row height.
        const int height = m_view->verticalHeader()->defaultSectionSize();
        if (height <= 0)
            return false;
        int y = 0;
        if (rows > 0) {
            // y is the bottom of the last row in viewport coordinates. With no rows, striping
            // starts at the top.
            y = m_view->rowViewportPosition(rows - 1) + m_view->rowHeight(rows - 1);
            if (y < 0 && m_view->rowViewportPosition(rows - 1) < 0)
                return false; // the last row lies above the view
        }
        QWidget *viewport = m_view->viewport();
        if (y >= viewport->height())
            return false;
        QPainter painter(viewport);
        // position carries on the row numbering, so the parity matches the delegate's. With 3
        // rows, row 2 is striped, then positions 4, 6 and so on below it.
        for (int position = rows; y < viewport->height(); ++position, y += height) {
            if (position % 2 == 0)
                painter.fillRect(0, y, viewport->width(), height, QColor::fromRgb(kStripeColour));
        }
        return false;
    }

private:
    QTableView *m_view;
};

} // namespace

void ResultCellPainter::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A selected cell gets neither stripe nor icon, only what the base painting draws.
    if (!(option.state & QStyle::State_Selected)) {
        const int row = index.row();
        if (row % 2 == 0)
            painter->fillRect(option.rect, QColor::fromRgb(kStripeColour));
        const auto *model = qobject_cast<const ResultModel *>(index.model());
        if (model && row < model->rowCount()) {
            const QPixmap *icon = nullptr;
            if (index.column() == PlatformColumn) {
                const PlatformMark mark = model->platformMark(row);
                if (mark != PlatformMark::None)
                    icon = platformIcon(mark).get();
            } else if (index.column() == VisibilityColumn
                && model->rowPicture(row) != RowPicture::Disk) {
                icon = visibilityIcon(model->isInvisible(row)).get();
            }
            if (icon)
                painter->drawPixmap(option.rect.topLeft(), *icon);
        }
    }
    // The base painting comes last, so the text lies over the stripe and the icon.
    QStyledItemDelegate::paint(painter, option, index);
}

void installResultPainting(QTableView *view)
{
    // Looking for existing children keeps repeated calls from creating a second painter or a
    // second striper, which would paint the stripes twice.
    if (!view->findChild<ResultCellPainter *>(QString(), Qt::FindDirectChildrenOnly))
        view->setItemDelegate(new ResultCellPainter(view));
    const QString striperName = QStringLiteral("resultStriper");
    if (!view->findChild<QObject *>(striperName, Qt::FindDirectChildrenOnly)) {
        auto *striper = new EmptyRowsStriper(view);
        striper->setObjectName(striperName);
        view->viewport()->installEventFilter(striper);
    }
}

} // namespace results
