/*
 * Paints one shared pixmap at the widget's top-left and turns pointer entry, exit and left-button
 * presses into signals. The widget never swaps pictures by itself: only showHover and showResting
 * do, by finding the shown pixmap among the resting/hover pairs by pointer.
 */
#include "platform/picturebutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace platform {

PictureButton::PictureButton(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPicture(const QPixmap *picture)
{
    // The same pointer again needs no repaint.
    if (m_picture == picture)
        return;
    m_picture = picture;
    update();
}

bool PictureButton::shows(const QPixmap *a, const QPixmap *b) const
{
    // A null shown picture matches nothing, even when b is left at its default nullptr.
    return m_picture && (m_picture == a || m_picture == b);
}

void PictureButton::setHoverPairs(const QList<QPair<const QPixmap *, const QPixmap *>> &pairs)
{
    m_pairs = pairs;
}

void PictureButton::showHover()
{
    // The first pair whose resting picture is shown wins. When a hover picture is shown, or a
    // picture in no pair, nothing changes.
    for (const auto &pair : m_pairs)
        if (m_picture && m_picture == pair.first) {
            setPicture(pair.second);
            return;
        }
}

void PictureButton::showResting()
{
    for (const auto &pair : m_pairs)
        if (m_picture && m_picture == pair.second) {
            setPicture(pair.first);
            return;
        }
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // With no picture, or an empty pixmap, the widget paints nothing.
    if (!m_picture || m_picture->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_picture);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit mouseEntered();
}

void PictureButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit mouseExited();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Only the left button is accepted and signalled; other buttons go to QWidget's handler.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit mousePressed();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace platform
