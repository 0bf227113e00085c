#pragma once
// The main window.
#include <QMainWindow>

class mainWind : public QMainWindow
{
    Q_OBJECT
public:
    explicit mainWind(QWidget *parent = nullptr);
    ~mainWind() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void Event_Open();
    bool m_opened = false;
    bool m_closed = false;
};
