/*
 * Builds and runs one main window. The constructor creates every control at its designed place in
 * a LockLayout, then binds the search bar, the menu commands and the link notifications. The first
 * show registers the window in gfs::mnws, names it, shows the splash and asks for a connection
 * when no socket exists. Closing takes the window out of gfs::mnws, withdraws its tabs' queued
 * requests and disconnects after the last window. The search field's focus, key and drag events,
 * the info line's entry and the content's splitter events all pass through this window's event
 * filter.
 */
#include "mainwindow/mainwind.h"

#include "app/app.h"
#include "app/doctypes.h"
#include "app/menu.h"
#include "link/connection.h"
#include "mainwindow/allwindows.h"
#include "mainwindow/connectionuse.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/windowtexts.h"
#include "platform/canvas.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/locklayout.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "prefs/prefsw.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTreeWidget>

#include <limits>

using platform::LockBottom;
using platform::LockLeft;
using platform::LockNone;
using platform::LockRight;
using platform::LockTop;

// The splash canvas's small resting place while tabs exist.
static const QRect kSplashRestRect(145, 84, 20, 20);

mainWind::mainWind(QWidget *parent)
    : QMainWindow(parent)
{
    // Closing deletes the window, so the destructor runs and removes it from gfs::mnws.
    setAttribute(Qt::WA_DeleteOnClose);
    setMenuBar(Menu::instance()->createMenuBar(this));
    setWindowTitle(QStringLiteral("Quillarium Window"));
    setAcceptDrops(true);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(kMinimumSize);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    // m_locks must exist before createControls, which registers each control's designed rectangle
    // and edge locks with it.
    m_locks = new platform::LockLayout(content, kDesignSize);
    // createControls comes first, because bindSearchBar, the menu handlers and the open handlers
    // all reach the controls it makes.
    createControls();
    bindSearchBar();
    addMenuHandlers();
    openControls();
    // Every window calls this, but only the first call binds anything.
    allwindows::connectLinkEvents();
    // The window opens with no control focused, so the search field shows its prompt until
    // the user goes into it.
    content->setFocus();
    // The content area below the menu bar has the designed size.
    resize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height());
}

mainWind::~mainWind()
{
    // removeAll finds nothing when Event_CancelClose already took the window out. It also covers a
    // window destroyed without a close event.
    gfs::mnws.removeAll(this);
}

static QFrame *makeSeparator(QWidget *parent, const char *name, QFrame::Shape shape)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

static QFont sizedFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    return font;
}

void mainWind::createControls()
{
    QWidget *content = centralWidget();
    const auto LTR = LockLeft | LockTop | LockRight;
    const auto LTRB = LTR | LockBottom;

    m_Placard1 = new QFrame(content);
    m_Placard1->setObjectName(QStringLiteral("Placard1"));
    m_Placard1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_locks->addControl(m_Placard1, QRect(177, 53, 600, 22), LTR);

    m_info = new QLabel(content);
    m_info->setObjectName(QStringLiteral("info"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The font is two points under the default size but never below 8. A 13-point default gives
    // 11, and a 9-point default gives 8 because 7 is raised.
    m_info->setFont(sizedFont(m_info->font(), qMax(8, m_info->font().pointSize() - 2)));
    QPalette infoPalette = m_info->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::black);
    m_info->setPalette(infoPalette);
    // The filter redraws the info line when the pointer enters it.
    m_info->installEventFilter(this);
    m_locks->addControl(m_info, QRect(183, 55, 588, 18), LTR);

    m_Canvas1bg = new platform::Canvas(content);
    m_Canvas1bg->setObjectName(QStringLiteral("Canvas1bg"));
    m_Canvas1bg->paintHandler = [this](QPainter &g) { Canvas1bg_Paint(g); };
    m_Canvas1bg->hide();
    // The canvas starts hidden at the small rest rectangle. showSplash later moves it over the
    // page panel.
    m_locks->addControl(m_Canvas1bg, kSplashRestRect, LTRB);

    m_prefsc = new platform::PictureButton(content);
    m_prefsc->setObjectName(QStringLiteral("prefsc"));
    m_prefsc->setPicture(pictures::settingscopy());
    connect(m_prefsc, &platform::PictureButton::mouseExited, this, &mainWind::prefsc_MouseExit);
    connect(m_prefsc, &platform::PictureButton::mouseEntered, this, &mainWind::prefsc_MouseEnter);
    connect(m_prefsc, &platform::PictureButton::mousePressed, this, &mainWind::prefsc_MouseDown);
    m_locks->addControl(m_prefsc, QRect(60, 16, 48, 48), LockNone);

    m_searchField = new QLineEdit(content);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setFont(sizedFont(m_searchField->font(), 13));
    QPalette fieldPalette = m_searchField->palette();
    fieldPalette.setColor(QPalette::Text, Qt::black);
    fieldPalette.setColor(QPalette::Base, Qt::white);
    m_searchField->setPalette(fieldPalette);
    m_searchField->setMaxLength(std::numeric_limits<int>::max()); // a pasted condition stays whole
    m_locks->addControl(m_searchField, QRect(265, 16, 457, 24), LTR);

    m_sOptionc = new platform::PictureButton(content);
    m_sOptionc->setObjectName(QStringLiteral("sOptionc"));
    m_sOptionc->setPicture(pictures::searchbasiccopy());
    m_sOptionc->setHoverPairs({ { pictures::searchbasiccopy(), pictures::searchbasic() },
        { pictures::searchfilescopy(), pictures::searchfiles() },
        { pictures::searchdirscopy(), pictures::searchdirs() },
        { pictures::searchsqlcopy(), pictures::searchsql() } });
    m_locks->addControl(m_sOptionc, QRect(221, 16, 32, 32), LockLeft | LockTop);

    m_caser = new platform::PictureButton(content);
    m_caser->setObjectName(QStringLiteral("caser"));
    m_caser->setPicture(pictures::casenosens());
    m_caser->setHoverPairs({ { pictures::sqlhelpcopy(), pictures::sqlhelp() },
        { pictures::casesenscopy(), pictures::casesens() },
        { pictures::casenosenscopy(), pictures::casenosens() } });
    m_locks->addControl(m_caser, QRect(177, 16, 32, 32), LockLeft | LockTop);

    m_CustomTabPanelTabs1 = new platform::CustomTabPanelTabs(content);
    m_CustomTabPanelTabs1->setObjectName(QStringLiteral("CustomTabPanelTabs1"));
    connect(m_CustomTabPanelTabs1, &platform::CustomTabPanelTabs::PanelPageAdded, this,
        &mainWind::CustomTabPanelTabs1_PanelPageAdded);
    connect(m_CustomTabPanelTabs1, &platform::CustomTabPanelTabs::TabRemoved, this,
        &mainWind::CustomTabPanelTabs1_TabRemoved);
    connect(m_CustomTabPanelTabs1, &platform::CustomTabPanelTabs::CancelRemoveTab, this,
        [this](int index, bool *cancel) { *cancel = CustomTabPanelTabs1_CancelRemoveTab(index); });
    m_locks->addControl(m_CustomTabPanelTabs1, QRect(177, 84, 600, 27), LTR);

    m_PagePanel1 = new platform::PagePanel(content);
    m_PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    m_locks->addControl(m_PagePanel1, QRect(177, 111, 600, 419), LTRB);
    // The page panel has its own LockLayout sized to the tab design. The template controls made on
    // it are tab number 0 for tabControls.
    auto *panelLayout = new platform::LockLayout(m_PagePanel1, TabControls::kPanelDesignSize);
    m_templates = TabControls::makeTemplates(m_PagePanel1, panelLayout);

    m_datasList = new QTreeWidget(content);
    m_datasList->setObjectName(QStringLiteral("datasList"));
    m_datasList->setColumnCount(2);
    // The first heading is replaced in openControls. The second column stays 25 pixels wide and
    // the first stretches over the rest.
    m_datasList->setHeaderLabels({ QStringLiteral("Name"), QStringLiteral("s") });
    m_datasList->setRootIsDecorated(false);
    m_datasList->setUniformRowHeights(true);
    m_datasList->setSortingEnabled(false);
    m_datasList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_datasList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_datasList->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_datasList->setFont(sizedFont(m_datasList->font(), 10));
    m_datasList->header()->setStretchLastSection(false);
    m_datasList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_datasList->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_datasList->header()->resizeSection(1, 25);
    m_datasList->header()->setSectionsMovable(false);
    m_locks->addControl(m_datasList, QRect(20, 111, 145, 419), LockLeft | LockTop | LockBottom);

    m_Separator1 = makeSeparator(content, "Separator1", QFrame::HLine);
    m_locks->addControl(m_Separator1, QRect(0, 72, 800, 4), LTR);

    m_StaticText1 = new QLabel(QStringLiteral("Databases"), content);
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setTextFormat(Qt::PlainText);
    m_locks->addControl(m_StaticText1, QRect(20, 84, 137, 20), LockLeft | LockTop);

    m_Separator3 = makeSeparator(content, "Separator3", QFrame::VLine);
    m_locks->addControl(m_Separator3, QRect(169, 262, 4, 64), LockNone);

    m_Separator4 = makeSeparator(content, "Separator4", QFrame::VLine);
    m_locks->addControl(m_Separator4, QRect(153, 1, 4, 72), LockLeft | LockTop);

    m_spotlight_canvas = new platform::PictureButton(content);
    m_spotlight_canvas->setObjectName(QStringLiteral("spotlight_canvas"));
    m_spotlight_canvas->setPicture(pictures::spotlight_picbw());
    m_locks->addControl(m_spotlight_canvas, QRect(729, 16, 24, 24), LockTop | LockRight);

    m_spotlight_checkbox = new QCheckBox(content);
    m_spotlight_checkbox->setObjectName(QStringLiteral("spotlight_checkbox"));
    m_locks->addControl(m_spotlight_checkbox, QRect(757, 18, 20, 20), LockTop | LockRight);
}

// The front main window answers the two window commands; other windows leave them.
void mainWind::addMenuHandlers()
{
    // The connection is bound to this window as its context, so it ends when the window is
    // deleted. All windows connect the same action, so the active-window test picks the one that
    // acts.
    connect(Menu::ServerConnect(), &QAction::triggered, this, [this] {
        if (QApplication::activeWindow() == this)
            _ServerConnect_Action();
    });
    connect(Menu::WindowCloseZelW(), &QAction::triggered, this, [this] {
        if (QApplication::activeWindow() == this)
            _WindowCloseZelW_Action();
    });
}

// The open handlers of the controls, before the window's own.
void mainWind::openControls()
{
    prefsc_Open();
    searchField_Open();
    sOptionc_Open();
    CustomTabPanelTabs1_Open();
    // The browse headings are one ';'-separated text, and only its first part is used. A text with
    // no ';' is used whole, and an empty text gives an empty heading.
    const QStringList headings = xt_browseheadings().split(QLatin1Char(';'));
    m_datasList->headerItem()->setText(0, headings.value(0));
    m_StaticText1->setText(st_databases());
}

void mainWind::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Event_Open runs on the first show only. Showing the window again after hiding it repeats
    // nothing.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void mainWind::Event_Open()
{
    // The id uses the index just appended. With two windows already open, a new one is appended at
    // index 2 and its id ends in "::::2".
    gfs::mnws.append(this);
    moje_mnws_id = platform::sqlDateTime(platform::now()) + QStringLiteral("::::")
        + QString::number(gfs::mnws.size() - 1);
    ift(gfs::status_writephrasetosearch());
    aktualizacia();
    // No tab exists yet, so the splash covers the page panel.
    showSplash();
    // haveConnection tests only that a socket object exists, not that it is connected. A socket
    // left in place after a disconnect therefore starts no new connection here.
    if (!connectionuse::haveConnection())
        connectionuse::connectAnew();
}

void mainWind::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes both when the window gains activation and when it loses it, and
    // isActiveWindow tells which.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_Activate();
        else
            Event_Deactivate();
    }
}

// In the SQL mode, a visible SQL maker window now places its condition here. Activating
// never makes or shows the SQL maker window.
void mainWind::Event_Activate()
{
    aktivne = true;
    // The SQL mode is read off the case button's picture: either SQL-help picture means the mode
    // is on.
    if (m_caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy()) && smartwin::exists()) {
        smartwin *maker = smartwin::instance();
        if (maker->isVisible())
            maker->almamater = this;
    }
}

QWidget *mainWind::conditionWindow()
{
    return this;
}

void mainWind::placeCondition(const QString &condition)
{
    m_searchField->setText(condition);
}

void mainWind::Event_Deactivate()
{
    aktivne = false;
}

void mainWind::enterEvent(QEnterEvent *event)
{
    QMainWindow::enterEvent(event);
    // The content widget's cursor is reset as well, because a cursor set on a child widget
    // overrides the window's own.
    setCursor(Qt::ArrowCursor);
    centralWidget()->setCursor(Qt::ArrowCursor);
}

void mainWind::leaveEvent(QEvent *event)
{
    QMainWindow::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    centralWidget()->setCursor(Qt::ArrowCursor);
}

void mainWind::closeEvent(QCloseEvent *event)
{
    // A close event that arrives after a close was accepted passes straight through.
    // Event_CancelClose and mainWindowClosed therefore run once per window.
    if (m_closed) {
        event->accept();
        return;
    }
    // Event_CancelClose does the cleanup before the base close runs. A true answer would ignore
    // the event and keep the window open.
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    m_closed = true;
    // The application is told of each closed window once, after the flag is set.
    App()->mainWindowClosed();
}

bool mainWind::Event_CancelClose()
{
    // This takes out one entry, so the destructor's removeAll later finds nothing left.
    const int at = gfs::mnws.indexOf(this);
    if (at >= 0)
        gfs::mnws.removeAt(at);
    // The requests of this window's tabs still queued never go out.
    quillink::withdrawClosedTabsRequests();
    // The connection ends only when the last window leaves. The socket object stays, so
    // haveConnection still answers true afterwards.
    if (gfs::mnws.isEmpty())
        connectionuse::disconnectIfConnected();
    return false;
}

bool mainWind::_ServerConnect_Action()
{
    // The menu command always starts a fresh connection. Event_Open, by contrast, connects only
    // when no socket exists.
    connectionuse::connectAnew();
    return false;
}

bool mainWind::_WindowCloseZelW_Action()
{
    try {
        // With no current tab, nothing is removed. A std::exception thrown by the removal is
        // caught: the user hears a beep and sees the message keyed "tab.close.exception", and the
        // window stays open.
        if (platform::CustomTab *tab = m_CustomTabPanelTabs1->currentActionTab())
            m_CustomTabPanelTabs1->removeTab(tab->index);
    } catch (const std::exception &) {
        platform::beep();
        platform::message(QStringLiteral("tab.close.exception"));
    }
    return false;
}

void mainWind::ift(const QString &text)
{
    // infotext keeps the resting text so that prefsc_MouseExit can put it back after the hover
    // help.
    infotext = text;
    m_info->setText(text);
}

// Dropped local files, folders and disks are accepted and change nothing.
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

bool mainWind::eventFilter(QObject *watched, QEvent *event)
{
    // The m_info line is redrawn, background first, when the pointer enters it.
    if (watched == m_info && event->type() == QEvent::Enter)
        m_info->update();
    if (watched == m_searchField) {
        // The field handles every key itself after the window has seen it.
        if (event->type() == QEvent::FocusIn)
            searchField_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            searchField_LostFocus();
        else if (event->type() == QEvent::KeyPress)
            searchField_KeyDown(static_cast<QKeyEvent *>(event));
        // Dropped files change nothing here either, though the drag may carry their paths
        // as text that the field would insert.
        else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
            || event->type() == QEvent::Drop) {
            // DragEnter, DragMove and Drop events are all QDropEvent objects, so the cast holds
            // for each. Returning true means the field never sees the event.
            auto *drop = static_cast<QDropEvent *>(event);
            if (acceptsDocumentDrop(drop->mimeData())) {
                drop->acceptProposedAction();
                return true;
            }
        }
    }
    // Events on the content reach the splitter first. When the splitter takes one, the base filter
    // never sees it.
    if (watched == centralWidget() && splitterEvent(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The splash covers the page panel while the window has no tab, and follows it.
void mainWind::showSplash()
{
    m_locks->place(
        m_Canvas1bg, m_PagePanel1->geometry(), LockLeft | LockTop | LockRight | LockBottom);
    m_Canvas1bg->show();
    // The page panel was created after the canvas and stacks above it, so raise is what puts the
    // splash on top.
    m_Canvas1bg->raise();
}

void mainWind::hideSplash()
{
    m_Canvas1bg->hide();
    // At the rest rectangle, locked left and top only, the hidden canvas no longer follows the
    // panel.
    m_locks->place(m_Canvas1bg, kSplashRestRect, LockLeft | LockTop);
}

// Shell.

QPoint mainWind::splashOrigin(const QSize &canvas)
{
    // For example, a 600 by 419 canvas gives (300 − 236, 209.5 − 174) = (64, 35.5), which qRound
    // makes (64, 36).
    return QPoint(qRound(canvas.width() / 2.0 - 236), qRound(canvas.height() / 2.0 - 144 - 30));
}

void mainWind::Canvas1bg_Paint(QPainter &g)
{
    // The splash is drawn only while the tab bar has no tab.
    if (m_CustomTabPanelTabs1->tabCount() >= 1)
        return;
    g.fillRect(m_Canvas1bg->rect(), m_Canvas1bg->palette().color(QPalette::Window));
    // Without the picture, only the background fill is drawn.
    if (const QPixmap *splash = pictures::quillariumsplash())
        g.drawPixmap(splashOrigin(m_Canvas1bg->size()), *splash);
}

void mainWind::prefsc_Open()
{
    m_prefsc->setToolTip(status_prefwin());
}

void mainWind::prefsc_MouseEnter()
{
    // An inactive window shows neither the hover picture nor the hover text. Leaving still
    // restores both.
    if (!aktivne)
        return;
    m_prefsc->setPicture(pictures::settings());
    m_info->setText(status_prefwin());
}

void mainWind::prefsc_MouseExit()
{
    m_prefsc->setPicture(pictures::settingscopy());
    // This puts back the resting text saved by ift, not the button's help text.
    m_info->setText(infotext);
}

bool mainWind::prefsc_MouseDown()
{
    // Every main window shows and raises the same prefsW::instance() window.
    prefsW *prefs = prefsW::instance();
    prefs->show();
    prefs->raise();
    return false;
}

// Texts.

#define QUIL_WINDOW_TEXT(name)                                                                     \
    QString mainWind::name()                                                                       \
    {                                                                                              \
        return windowtexts::windowText(windowtexts::name);                                         \
    }

// Each method returns the windowtexts entry with its own name, so every name listed here must also
// exist in windowtexts.
QUIL_WINDOW_TEXT(xt_showinbrowser)
QUIL_WINDOW_TEXT(xt_browseheadings)
QUIL_WINDOW_TEXT(xt_searchheadings)
QUIL_WINDOW_TEXT(st_waitingserverresults)
QUIL_WINDOW_TEXT(st_databases)
QUIL_WINDOW_TEXT(status_prefwin)
QUIL_WINDOW_TEXT(status_opensqlhelp)
QUIL_WINDOW_TEXT(status_caseinsensitive)
QUIL_WINDOW_TEXT(status_casesensitive)
QUIL_WINDOW_TEXT(sot_filesonly)
QUIL_WINDOW_TEXT(sot_foldersonly)
QUIL_WINDOW_TEXT(sot_advsearch)
QUIL_WINDOW_TEXT(sot_basicsearch)
#undef QUIL_WINDOW_TEXT
