#pragma once
// An indeterminate progress wheel: spokes that turn while the wheel is shown and enabled.
#include <QBasicTimer>
#include <QWidget>

namespace platform {

class ProgressWheel : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void updateTimer();
    QBasicTimer m_timer;
    int m_step = 0;
};

} // namespace platform
