#include "sqlmaker/controls.h"

#include "platform/failures.h"
#include "resources/pictures.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace sqlmaker {

namespace {

// Drawn when the resources hold no case picture: a capital for case-sensitive, a small
// letter for case-insensitive. Made once and kept for the life of the program.
const QPixmap *standIn(bool sensitive)
{
    QPixmap picture(10, 10);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.drawText(
        picture.rect(), Qt::AlignCenter, sensitive ? QStringLiteral("A") : QStringLiteral("a"));
    painter.end();
    return new QPixmap(picture);
}

const QPixmap *named(const QPixmap *(*accessor)())
{
    try {
        return accessor();
    } catch (const platform::Failure &) {
        return nullptr; // no picture resources: the stand-in serves
    }
}

} // namespace

const QPixmap *caseSensitivePicture()
{
    if (const QPixmap *picture = named(&pictures::minicasesens))
        return picture;
    static const QPixmap *drawn = standIn(true);
    return drawn;
}

const QPixmap *caseInsensitivePicture()
{
    if (const QPixmap *picture = named(&pictures::minicasenosens))
        return picture;
    static const QPixmap *drawn = standIn(false);
    return drawn;
}

CaseToggle::CaseToggle(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true); // erases its background
}

void CaseToggle::setPicture(const QPixmap *picture)
{
    m_picture = picture;
    update();
}

void CaseToggle::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_picture);
}

void CaseToggle::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (mouseDown)
        mouseDown();
}

void KeyField::keyPressEvent(QKeyEvent *event)
{
    if (keyDown && keyDown(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace sqlmaker
