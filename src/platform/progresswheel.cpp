/*
 * Draws twelve spokes around the widget's centre, shaded so that the brightest spoke moves one
 * place clockwise every 80 ms. The timer runs only while the widget is visible and enabled, and
 * this is rechecked on show, hide and enable changes, so a hidden or disabled wheel gets no ticks.
 */
#include "platform/progresswheel.h"

#include <QPainter>
#include <QTimerEvent>

namespace platform {

static constexpr int kSpokes = 12;

ProgressWheel::ProgressWheel(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ProgressWheel::updateTimer()
{
    if (isVisible() && isEnabled())
        m_timer.start(80, this);
    else
        m_timer.stop();
}

void ProgressWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void ProgressWheel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void ProgressWheel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateTimer();
}

void ProgressWheel::timerEvent(QTimerEvent *event)
{
    // Timers other than the wheel's own go to the base class.
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    m_step = (m_step + 1) % kSpokes;
    update();
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(palette().color(QPalette::WindowText));
    // The pen width is a twelfth of the shorter side, and its round caps reach half that width
    // past each end.
    pen.setWidthF(side / 12.0);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        QColor c = pen.color();
        // Alpha grows with how far spoke i lies after m_step. With m_step 3, spoke 3 gets 0.15 and
        // spoke 2 gets 0.15+0.85*11/11 = 1.0.
        c.setAlphaF(0.15 + 0.85 * ((i - m_step + kSpokes) % kSpokes) / qreal(kSpokes - 1));
        pen.setColor(c);
        painter.setPen(pen);
        // Spokes run from 22% to 42% of the shorter side, so with the caps they stay inside the
        // widget.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.rotate(360.0 / kSpokes);
    }
}

} // namespace platform
