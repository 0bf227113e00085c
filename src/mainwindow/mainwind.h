#pragma once
// The main window.
#include <QList>
#include <QMainWindow>

class tablistbox;

class mainWind : public QMainWindow
{
    Q_OBJECT
public:
    explicit mainWind(QWidget *parent = nullptr);
    ~mainWind() override;

    // The window id: its opening time as SQL date-time text, "::::", its index in gfs::mnws.
    QString moje_mnws_id;
    // The result lists of the live tabs, in tab order.
    QList<tablistbox *> tabLists() const { return {}; }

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
