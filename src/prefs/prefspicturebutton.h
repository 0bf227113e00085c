#pragma once
// The Preferences window's small picture buttons: an 18 x 18 canvas that shows its rest
// picture, draws its hover picture while the pointer is over it, and acts when the mouse
// button goes down. It never takes the keyboard focus. A missing picture is drawn as a
// plain glyph so the button stays usable.
#include <QWidget>

class QPixmap;

class PrefsPictureButton : public QWidget
{
    Q_OBJECT
public:
    PrefsPictureButton(
        const QPixmap *rest, const QPixmap *hover, const QString &glyph, QWidget *parent);

    // The picture drawn now: the rest picture, or the hover picture while hovered.
    const QPixmap *shownPicture() const { return m_shown; }
    // Draws the rest picture again (a repaint of the window shows the backdrop).
    void showRest();

signals:
    void pressed();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap *m_rest;
    const QPixmap *m_hover;
    const QPixmap *m_shown;
    bool m_hovered = false;
    QString m_glyph;
};
