#pragma once
// The one menu bar, shared by every main window: File, Edit, Server and Window.
// Menus and items are QActions found by name; each window shows them in its own QMenuBar.
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class Menu : public QObject
{
    Q_OBJECT
public:
    static Menu *instance();

    // A menu's title action or an item, by its name; nullptr when there is none.
    QAction *find(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // The menu titles in order.
    QList<QMenu *> menus() const { return m_menus; }
    // A menu bar showing the shared menus, for one window.
    QMenuBar *createMenuBar(QWidget *parent) const;
    // What happens before a menu opens: every item back to its automatic enabling, then
    // enableMenuItems.
    void bringUpToDate();

    static QAction *UntitledMenu3();
    static QAction *UntitledMenu2();
    static QAction *ServerMenu();
    static QAction *WindowsMenu();
    static QAction *FileNewDBWindow();
    static QAction *WindowCloseZelW();
    static QAction *ServerConnect();
    static QAction *EditSelectAll();

signals:
    // Raised before a menu opens, once every item is back to its automatic enabling:
    // handlers bring the enabled states up to date.
    void enableMenuItems();

private:
    Menu();
    QMenu *addMenu(const QString &name, const QString &text);
    QAction *addItem(
        QMenu *menu, const QString &name, const QString &text, const QString &shortcut);
    void editCommand(const QString &name);

    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
};
