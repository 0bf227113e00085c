#pragma once
// A plain drawing surface whose owner draws it through a handler.
#include <QPainter>
#include <QWidget>
#include <functional>

namespace platform {

class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
    }
    std::function<void(QPainter &)> paintHandler;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!paintHandler)
            return;
        QPainter painter(this);
        paintHandler(painter);
    }
};

} // namespace platform
