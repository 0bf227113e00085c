#pragma once
// A small canvas used as a button: its state is the picture it shows and nothing else.
// Pictures are shared objects (see resources/pictures.h), so the state is told by comparing
// the shown picture with the named pictures by pointer.
#include <QList>
#include <QPair>
#include <QWidget>

class QPixmap;

namespace platform {

class PictureButton : public QWidget
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    const QPixmap *picture() const { return m_picture; }
    void setPicture(const QPixmap *picture);
    bool shows(const QPixmap *a, const QPixmap *b = nullptr) const;

    // Resting and hover picture of each state.
    void setHoverPairs(const QList<QPair<const QPixmap *, const QPixmap *>> &pairs);
    // Shows the hover picture of the state shown, when a resting picture is shown.
    void showHover();
    // Shows the resting picture of the state shown, when a hover picture is shown.
    void showResting();

signals:
    void mouseEntered();
    void mouseExited();
    void mousePressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap *m_picture = nullptr;
    QList<QPair<const QPixmap *, const QPixmap *>> m_pairs;
};

} // namespace platform
