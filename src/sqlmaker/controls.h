#pragma once
// Small controls of the SQL maker: the case toggle and a field with a key filter.
#include <QLineEdit>
#include <QWidget>

#include <functional>

class QPixmap;

namespace sqlmaker {

// The case pictures of the toggles. Each is the named picture when the resources have it,
// else a drawn stand-in; either way the same object on every call, so a toggle's state is
// told by comparing the picture it shows with these.
const QPixmap *caseSensitivePicture();
const QPixmap *caseInsensitivePicture();

// A picture that reacts to a press of the mouse button. The picture it shows is its state.
class CaseToggle : public QWidget
{
    Q_OBJECT
public:
    explicit CaseToggle(QWidget *parent = nullptr);
    const QPixmap *picture() const { return m_picture; }
    void setPicture(const QPixmap *picture);

    std::function<void()> mouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap *m_picture = nullptr;
};

// A text field whose key presses first go to keyDown; true from it consumes the key.
class KeyField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<bool(const QKeyEvent *)> keyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace sqlmaker
