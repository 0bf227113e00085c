/*
 * Keeps three picture pointers: rest, hover, and the one shown now. Entering makes the hover
 * picture the shown one and leaving brings back the rest picture; each repaints and then emits a
 * signal, and a left press emits pressed. When the shown picture is null or empty, it paints a
 * rounded frame with the glyph instead.
 */
#include "prefs/prefspicturebutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PrefsPictureButton::PrefsPictureButton(
    const QPixmap *rest, const QPixmap *hover, const QString &glyph, QWidget *parent)
    : QWidget(parent)
    , m_rest(rest)
    , m_hover(hover)
    , m_shown(rest)
    , m_glyph(glyph)
{
    setFixedSize(18, 18);
    setFocusPolicy(Qt::NoFocus);
    // The background is filled so the fallback frame and glyph are painted on the palette's window
    // colour.
    setAutoFillBackground(true);
}

void PrefsPictureButton::showRest()
{
    m_shown = m_rest;
    // Clearing the flag makes the fallback frame use the lighter Mid colour again.
    m_hovered = false;
    update();
}

void PrefsPictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_shown && !m_shown->isNull()) {
        painter.drawPixmap(0, 0, *m_shown);
        return;
    }
    // No picture yet: a framed glyph, darker while hovered.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        m_hovered ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
    // The half-pixel inset keeps the one-pixel antialiased outline inside the 18 x 18 area.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.drawText(rect(), Qt::AlignCenter, m_glyph);
}

void PrefsPictureButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // A null hover picture makes the fallback glyph be drawn in the darker WindowText colour.
    m_shown = m_hover;
    m_hovered = true;
    update();
    emit entered();
}

void PrefsPictureButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Leaving goes through showRest, so the hover flag is cleared as well.
    showRest();
    emit left();
}

void PrefsPictureButton::mousePressEvent(QMouseEvent *event)
{
    // Buttons other than the left one go to QWidget's handler.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    emit pressed();
}
