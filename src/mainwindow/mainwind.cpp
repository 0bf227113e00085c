#include "mainwindow/mainwind.h"

#include "app/app.h"
#include "app/doctypes.h"
#include "app/menu.h"
#include "settings/gfs.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>

mainWind::mainWind(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillarium Window"));
    resize(800, 550);
    setMinimumSize(600, 400);
    setAcceptDrops(true);
    setMenuBar(Menu::instance()->createMenuBar(this));
}

mainWind::~mainWind()
{
    gfs::mnws.removeAll(this);
}

void mainWind::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void mainWind::Event_Open()
{
    gfs::mnws.append(this);
}

void mainWind::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
        m_closed = true;
        gfs::mnws.removeAll(this);
        App()->mainWindowClosed();
    }
}

// Local files, folders and disks dropped on the window are accepted and change nothing.
void mainWind::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDocumentDrop(event->mimeData()))
        event->acceptProposedAction();
}

void mainWind::dropEvent(QDropEvent *event)
{
    if (acceptsDocumentDrop(event->mimeData()))
        event->acceptProposedAction();
}
