#include "app/menu.h"

#include "app/apptexts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

Menu *Menu::instance()
{
    static Menu *menu = new Menu;
    return menu;
}

Menu::Menu()
{
    QMenu *file = addMenu(QStringLiteral("UntitledMenu3"), QStringLiteral("File"));
    QAction *newWindow = addItem(file, QStringLiteral("FileNewDBWindow"),
        QStringLiteral("New Quillarium Client Window"), QStringLiteral("Ctrl+N"));
    addItem(file, QStringLiteral("WindowCloseZelW"), QStringLiteral("Close Search or Browser Tab"),
        QStringLiteral("Ctrl+W"));
    addItem(file, QStringLiteral("UntitledSeparator"), QStringLiteral("-"), QString());
    QAction *quit = addItem(
        file, QStringLiteral("FileQuit"), apptexts::kFileQuit(), QStringLiteral("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    // The application's own commands answer their keys whichever of its windows is in front,
    // as one application menu bar would; the other items' keys act only in a window that
    // shows the menu bar. Each item is one action shared by every window's bar, so a key is
    // never claimed twice, and a modal box still blocks it (the bars are behind the box).
    newWindow->setShortcutContext(Qt::ApplicationShortcut);
    quit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu *edit = addMenu(QStringLiteral("UntitledMenu2"), QStringLiteral("Edit"));
    addItem(edit, QStringLiteral("EditCut"), apptexts::kEditCut(), QStringLiteral("Ctrl+X"));
    addItem(edit, QStringLiteral("EditCopy"), apptexts::kEditCopy(), QStringLiteral("Ctrl+C"));
    addItem(edit, QStringLiteral("EditPaste"), apptexts::kEditPaste(), QStringLiteral("Ctrl+V"));
    addItem(edit, QStringLiteral("EditClear"), apptexts::kEditClear(), QString());
    addItem(edit, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"), QString());
    addItem(edit, QStringLiteral("EditSelectAll"), apptexts::kEditSelectAll(),
        QStringLiteral("Ctrl+A"));
    for (const char *name : { "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll" }) {
        const QString n = QString::fromLatin1(name);
        connect(find(n), &QAction::triggered, this, [this, n] { editCommand(n); });
    }

    QMenu *server = addMenu(QStringLiteral("ServerMenu"), QStringLiteral("Server"));
    addItem(server, QStringLiteral("ServerConnect"), QStringLiteral("Connect to Server"),
        QStringLiteral("Ctrl+R"));

    QMenu *window = addMenu(QStringLiteral("WindowsMenu"), QStringLiteral("Window"));
    addItem(window, QStringLiteral("WindowAboutCredits"), QStringLiteral("About && Credits"),
        QString());
}

QMenu *Menu::addMenu(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &Menu::bringUpToDate);
    m_menus << menu;
    return menu;
}

// Every item goes back to its automatic enabling (all of them have it on, and the platform
// enables such an item), then the handlers adjust what they decide: an item one of them
// disabled before does not stay disabled when that handler no longer has a say.
void Menu::bringUpToDate()
{
    for (QAction *item : std::as_const(m_items))
        item->setEnabled(true);
    emit enableMenuItems();
}

QAction *Menu::addItem(
    QMenu *menu, const QString &name, const QString &text, const QString &shortcut)
{
    QAction *action = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    m_items << action;
    return action;
}

QAction *Menu::find(const QString &name) const
{
    for (QMenu *menu : m_menus)
        if (menu->objectName() == name)
            return menu->menuAction();
    for (QAction *item : m_items)
        if (item->objectName() == name)
            return item;
    return nullptr;
}

QMenu *Menu::menu(const QString &name) const
{
    for (QMenu *menu : m_menus)
        if (menu->objectName() == name)
            return menu;
    return nullptr;
}

QMenuBar *Menu::createMenuBar(QWidget *parent) const
{
    auto *bar = new QMenuBar(parent);
    for (QMenu *menu : m_menus)
        bar->addMenu(menu);
    return bar;
}

// The standard editing commands act on the text field that has the focus.
void Menu::editCommand(const QString &name)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (name == QLatin1String("EditCut"))
            line->cut();
        else if (name == QLatin1String("EditCopy"))
            line->copy();
        else if (name == QLatin1String("EditPaste"))
            line->paste();
        else if (name == QLatin1String("EditClear"))
            line->del();
        else
            line->selectAll();
        return;
    }
    if (!focus || !(qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus)))
        return;
    if (name == QLatin1String("EditCut"))
        QMetaObject::invokeMethod(focus, "cut");
    else if (name == QLatin1String("EditCopy"))
        QMetaObject::invokeMethod(focus, "copy");
    else if (name == QLatin1String("EditPaste"))
        QMetaObject::invokeMethod(focus, "paste");
    else if (name == QLatin1String("EditSelectAll"))
        QMetaObject::invokeMethod(focus, "selectAll");
}

QAction *Menu::UntitledMenu3()
{
    return instance()->find(QStringLiteral("UntitledMenu3"));
}
QAction *Menu::UntitledMenu2()
{
    return instance()->find(QStringLiteral("UntitledMenu2"));
}
QAction *Menu::ServerMenu()
{
    return instance()->find(QStringLiteral("ServerMenu"));
}
QAction *Menu::WindowsMenu()
{
    return instance()->find(QStringLiteral("WindowsMenu"));
}
QAction *Menu::FileNewDBWindow()
{
    return instance()->find(QStringLiteral("FileNewDBWindow"));
}
QAction *Menu::WindowCloseZelW()
{
    return instance()->find(QStringLiteral("WindowCloseZelW"));
}
QAction *Menu::ServerConnect()
{
    return instance()->find(QStringLiteral("ServerConnect"));
}
QAction *Menu::EditSelectAll()
{
    return instance()->find(QStringLiteral("EditSelectAll"));
}
