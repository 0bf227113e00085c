#include "mainwindow/mainwind.h"

#include "app/app.h"
#include "app/doctypes.h"
#include "app/menu.h"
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
    setAttribute(Qt::WA_DeleteOnClose);
    setMenuBar(Menu::instance()->createMenuBar(this));
    setWindowTitle(QStringLiteral("Quillarium Window"));
    setAcceptDrops(true);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(kMinimumSize);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    m_locks = new platform::LockLayout(content, kDesignSize);
    createControls();
    bindSearchBar();
    addMenuHandlers();
    openControls();
    allwindows::connectLinkEvents();
    // The window opens with no control focused, so the search field shows its prompt until
    // the user goes into it.
    content->setFocus();
    // The content area below the menu bar has the designed size.
    resize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height());
}

mainWind::~mainWind()
{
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

    Placard1 = new QFrame(content);
    Placard1->setObjectName(QStringLiteral("Placard1"));
    Placard1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_locks->addControl(Placard1, QRect(177, 53, 600, 22), LTR);

    info = new QLabel(content);
    info->setObjectName(QStringLiteral("info"));
    info->setTextFormat(Qt::PlainText);
    info->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    info->setFont(sizedFont(info->font(), qMax(8, info->font().pointSize() - 2)));
    QPalette infoPalette = info->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::black);
    info->setPalette(infoPalette);
    info->installEventFilter(this);
    m_locks->addControl(info, QRect(183, 55, 588, 18), LTR);

    Canvas1bg = new platform::Canvas(content);
    Canvas1bg->setObjectName(QStringLiteral("Canvas1bg"));
    Canvas1bg->paintHandler = [this](QPainter &g) { Canvas1bg_Paint(g); };
    Canvas1bg->hide();
    m_locks->addControl(Canvas1bg, kSplashRestRect, LTRB);

    prefsc = new platform::PictureButton(content);
    prefsc->setObjectName(QStringLiteral("prefsc"));
    prefsc->setPicture(pictures::settingscopy());
    connect(prefsc, &platform::PictureButton::mouseExited, this, &mainWind::prefsc_MouseExit);
    connect(prefsc, &platform::PictureButton::mouseEntered, this, &mainWind::prefsc_MouseEnter);
    connect(prefsc, &platform::PictureButton::mousePressed, this, &mainWind::prefsc_MouseDown);
    m_locks->addControl(prefsc, QRect(60, 16, 48, 48), LockNone);

    searchField = new QLineEdit(content);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->setFont(sizedFont(searchField->font(), 13));
    QPalette fieldPalette = searchField->palette();
    fieldPalette.setColor(QPalette::Text, Qt::black);
    fieldPalette.setColor(QPalette::Base, Qt::white);
    searchField->setPalette(fieldPalette);
    searchField->setMaxLength(std::numeric_limits<int>::max()); // a pasted condition stays whole
    m_locks->addControl(searchField, QRect(265, 16, 457, 24), LTR);

    sOptionc = new platform::PictureButton(content);
    sOptionc->setObjectName(QStringLiteral("sOptionc"));
    sOptionc->setPicture(pictures::searchbasiccopy());
    sOptionc->setHoverPairs({ { pictures::searchbasiccopy(), pictures::searchbasic() },
        { pictures::searchfilescopy(), pictures::searchfiles() },
        { pictures::searchdirscopy(), pictures::searchdirs() },
        { pictures::searchsqlcopy(), pictures::searchsql() } });
    m_locks->addControl(sOptionc, QRect(221, 16, 32, 32), LockLeft | LockTop);

    caser = new platform::PictureButton(content);
    caser->setObjectName(QStringLiteral("caser"));
    caser->setPicture(pictures::casenosens());
    caser->setHoverPairs({ { pictures::sqlhelpcopy(), pictures::sqlhelp() },
        { pictures::casesenscopy(), pictures::casesens() },
        { pictures::casenosenscopy(), pictures::casenosens() } });
    m_locks->addControl(caser, QRect(177, 16, 32, 32), LockLeft | LockTop);

    CustomTabPanelTabs1 = new platform::CustomTabPanelTabs(content);
    CustomTabPanelTabs1->setObjectName(QStringLiteral("CustomTabPanelTabs1"));
    connect(CustomTabPanelTabs1, &platform::CustomTabPanelTabs::PanelPageAdded, this,
        &mainWind::CustomTabPanelTabs1_PanelPageAdded);
    connect(CustomTabPanelTabs1, &platform::CustomTabPanelTabs::TabRemoved, this,
        &mainWind::CustomTabPanelTabs1_TabRemoved);
    connect(CustomTabPanelTabs1, &platform::CustomTabPanelTabs::CancelRemoveTab, this,
        [this](int index, bool *cancel) { *cancel = CustomTabPanelTabs1_CancelRemoveTab(index); });
    m_locks->addControl(CustomTabPanelTabs1, QRect(177, 84, 600, 27), LTR);

    PagePanel1 = new platform::PagePanel(content);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    m_locks->addControl(PagePanel1, QRect(177, 111, 600, 419), LTRB);
    auto *panelLayout = new platform::LockLayout(PagePanel1, TabControls::kPanelDesignSize);
    m_templates = TabControls::makeTemplates(PagePanel1, panelLayout);

    datasList = new QTreeWidget(content);
    datasList->setObjectName(QStringLiteral("datasList"));
    datasList->setColumnCount(2);
    datasList->setHeaderLabels({ QStringLiteral("Name"), QStringLiteral("s") });
    datasList->setRootIsDecorated(false);
    datasList->setUniformRowHeights(true);
    datasList->setSortingEnabled(false);
    datasList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    datasList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    datasList->setAttribute(Qt::WA_MacShowFocusRect, false);
    datasList->setFont(sizedFont(datasList->font(), 10));
    datasList->header()->setStretchLastSection(false);
    datasList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    datasList->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    datasList->header()->resizeSection(1, 25);
    datasList->header()->setSectionsMovable(false);
    m_locks->addControl(datasList, QRect(20, 111, 145, 419), LockLeft | LockTop | LockBottom);

    Separator1 = makeSeparator(content, "Separator1", QFrame::HLine);
    m_locks->addControl(Separator1, QRect(0, 72, 800, 4), LTR);

    StaticText1 = new QLabel(QStringLiteral("Databases"), content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setTextFormat(Qt::PlainText);
    m_locks->addControl(StaticText1, QRect(20, 84, 137, 20), LockLeft | LockTop);

    Separator3 = makeSeparator(content, "Separator3", QFrame::VLine);
    m_locks->addControl(Separator3, QRect(169, 262, 4, 64), LockNone);

    Separator4 = makeSeparator(content, "Separator4", QFrame::VLine);
    m_locks->addControl(Separator4, QRect(153, 1, 4, 72), LockLeft | LockTop);

    spotlight_canvas = new platform::PictureButton(content);
    spotlight_canvas->setObjectName(QStringLiteral("spotlight_canvas"));
    spotlight_canvas->setPicture(pictures::spotlight_picbw());
    m_locks->addControl(spotlight_canvas, QRect(729, 16, 24, 24), LockTop | LockRight);

    spotlight_checkbox = new QCheckBox(content);
    spotlight_checkbox->setObjectName(QStringLiteral("spotlight_checkbox"));
    m_locks->addControl(spotlight_checkbox, QRect(757, 18, 20, 20), LockTop | LockRight);
}

// The front main window answers the two window commands; other windows leave them.
void mainWind::addMenuHandlers()
{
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
    const QStringList headings = xt_browseheadings().split(QLatin1Char(';'));
    datasList->headerItem()->setText(0, headings.value(0));
    StaticText1->setText(st_databases());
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
    moje_mnws_id = platform::sqlDateTime(platform::now()) + QStringLiteral("::::")
        + QString::number(gfs::mnws.size() - 1);
    ift(gfs::status_writephrasetosearch());
    aktualizacia();
    showSplash();
    if (!connectionuse::haveConnection())
        connectionuse::connectAnew();
}

void mainWind::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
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
    if (caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy()) && smartwin::exists()) {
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
    searchField->setText(condition);
}

void mainWind::Event_Deactivate()
{
    aktivne = false;
}

void mainWind::enterEvent(QEnterEvent *event)
{
    QMainWindow::enterEvent(event);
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
    if (m_closed) {
        event->accept();
        return;
    }
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    m_closed = true;
    App()->mainWindowClosed();
}

bool mainWind::Event_CancelClose()
{
    const int at = gfs::mnws.indexOf(this);
    if (at >= 0)
        gfs::mnws.removeAt(at);
    if (gfs::mnws.isEmpty())
        connectionuse::disconnectIfConnected();
    return false;
}

bool mainWind::_ServerConnect_Action()
{
    connectionuse::connectAnew();
    return false;
}

bool mainWind::_WindowCloseZelW_Action()
{
    try {
        if (platform::CustomTab *tab = CustomTabPanelTabs1->currentActionTab())
            CustomTabPanelTabs1->removeTab(tab->index);
    } catch (const std::exception &) {
        platform::beep();
        platform::message(QStringLiteral("tab.close.exception"));
    }
    return false;
}

void mainWind::ift(const QString &text)
{
    infotext = text;
    info->setText(text);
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
    // The info line is redrawn, background first, when the pointer enters it.
    if (watched == info && event->type() == QEvent::Enter)
        info->update();
    if (watched == searchField) {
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
            auto *drop = static_cast<QDropEvent *>(event);
            if (acceptsDocumentDrop(drop->mimeData())) {
                drop->acceptProposedAction();
                return true;
            }
        }
    }
    if (watched == centralWidget() && splitterEvent(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The splash covers the page panel while the window has no tab, and follows it.
void mainWind::showSplash()
{
    m_locks->place(Canvas1bg, PagePanel1->geometry(), LockLeft | LockTop | LockRight | LockBottom);
    Canvas1bg->show();
    Canvas1bg->raise();
}

void mainWind::hideSplash()
{
    Canvas1bg->hide();
    m_locks->place(Canvas1bg, kSplashRestRect, LockLeft | LockTop);
}

// Shell.

QPoint mainWind::splashOrigin(const QSize &canvas)
{
    return QPoint(qRound(canvas.width() / 2.0 - 236), qRound(canvas.height() / 2.0 - 144 - 30));
}

void mainWind::Canvas1bg_Paint(QPainter &g)
{
    if (CustomTabPanelTabs1->tabCount() >= 1)
        return;
    g.fillRect(Canvas1bg->rect(), Canvas1bg->palette().color(QPalette::Window));
    if (const QPixmap *splash = pictures::quillariumsplash())
        g.drawPixmap(splashOrigin(Canvas1bg->size()), *splash);
}

void mainWind::prefsc_Open()
{
    prefsc->setToolTip(status_prefwin());
}

void mainWind::prefsc_MouseEnter()
{
    if (!aktivne)
        return;
    prefsc->setPicture(pictures::settings());
    info->setText(status_prefwin());
}

void mainWind::prefsc_MouseExit()
{
    prefsc->setPicture(pictures::settingscopy());
    info->setText(infotext);
}

bool mainWind::prefsc_MouseDown()
{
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
