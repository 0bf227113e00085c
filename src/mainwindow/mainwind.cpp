#include "mainwindow/mainwind.h"

#include "app/app.h"
#include "app/doctypes.h"
#include "app/menu.h"
#include "mainwindow/connectionuse.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/tabframes.h"
#include "mainwindow/tablistbox.h"
#include "platform/canvas.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/loc.h"
#include "platform/locklayout.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "platform/progresswheel.h"
#include "platform/text.h"
#include "prefs/prefsw.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTextEdit>
#include <QTreeWidget>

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
    addMenuHandlers();
    openControls();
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
    searchField->setText(gfs::status_writephrasetosearch());
    searchOptionText = sot_basicsearch();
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

void mainWind::Event_Deactivate()
{
    aktivne = false;
}

void mainWind::enterEvent(QEnterEvent *event)
{
    QMainWindow::enterEvent(event);
    setCursor(Qt::ArrowCursor);
}

void mainWind::leaveEvent(QEvent *event)
{
    QMainWindow::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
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

QString mainWind::getPhrase()
{
    return searchField->text();
}

void mainWind::aktualizacia() { }

QString mainWind::vybranedbs() const
{
    return QString();
}

QString mainWind::selectedDatabase() const
{
    const QList<QTreeWidgetItem *> selected = datasList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, Qt::UserRole).toString();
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
    return QMainWindow::eventFilter(watched, event);
}

// Per-tab controls.

TabControls *mainWind::tabControls(int n) const
{
    if (n == 0)
        return m_templates;
    return TabControls::ofPage(PagePanel1->page(n - 1));
}

QTextEdit *mainWind::EditField1(int n) const
{
    TabControls *set = tabControls(n);
    return set ? set->EditField1.data() : nullptr;
}

tablistbox *mainWind::tmpField(int n) const
{
    TabControls *set = tabControls(n);
    return set ? set->tmpField.data() : nullptr;
}

platform::ProgressWheel *mainWind::ProgressWheel1(int n) const
{
    TabControls *set = tabControls(n);
    return set ? set->ProgressWheel1.data() : nullptr;
}

QLabel *mainWind::ProgressText1(int n) const
{
    TabControls *set = tabControls(n);
    return set ? set->ProgressText1.data() : nullptr;
}

QList<tablistbox *> mainWind::tabLists() const
{
    QList<tablistbox *> lists;
    for (int n = 1; n <= PagePanel1->pageCount(); ++n)
        if (tablistbox *list = tmpField(n))
            lists.append(list);
    return lists;
}

// Tabs.

void mainWind::CustomTabPanelTabs1_Open()
{
    CustomTabPanelTabs1->attachPanel(PagePanel1);
}

void mainWind::CustomTabPanelTabs1_PanelPageAdded(platform::PagePanel *panel, int index)
{
    const QString moment = platform::sqlDateTime(platform::now());
    if (!connectionuse::haveConnection())
        connectionuse::makeConnectionObjects();
    const QString localAddress = connectionuse::localAddress();
    ++z_posledne_id;
    const QString phrase = getPhrase();
    const QString tabId = tabframes::tabId(moment, phrase, z_posledne_id, moje_mnws_id);

    QWidget *page = panel ? panel->page(index) : nullptr;
    if (page) {
        TabControls *set = TabControls::makeForTab(page, index + 1);
        set->tmpField->w_un_id = tabId;
        connectListActions(set->tmpField);
        const QList<platform::CustomTab *> tabs = CustomTabPanelTabs1->tabs();
        const QString kind = index >= 0 && index < tabs.size() ? tabs.at(index)->ttype : QString();
        if (platform::textEquals(kind, QStringLiteral("browse")))
            browseKindStep(set, tabId, localAddress);
        else if (platform::textEquals(kind, QStringLiteral("search")))
            searchKindStep(set, tabId, phrase, localAddress);
    }
    if (connectionuse::haveConnection())
        connectionuse::ping();
    if (CustomTabPanelTabs1->tabCount() >= 1)
        hideSplash();
}

void mainWind::setListUp(TabControls *set, const QString &kind, const QString &headingText)
{
    tablistbox *list = set->tmpField;
    list->show();
    list->lbttype = kind;
    list->setHeadings(tabframes::headings(headingText, tablistbox::kColumnCount));
    for (int column = 3; column <= 5; ++column)
        list->setColumnAlignment(column, Qt::AlignRight);
    list->myprogresswheel = set->ProgressWheel1;
    list->myprogresstext = set->ProgressText1;
}

void mainWind::browseKindStep(TabControls *set, const QString &tabId, const QString &localAddress)
{
    setListUp(set, QStringLiteral("browse"), xt_browseheadings());
    set->PopupMenu1->hide();
    set->EditField1->show();
    const QString database = selectedDatabase();
    const tabframes::RequestFields fields { localAddress, gfs::PREFmojeMeno,
        connectionuse::ticket() };
    gfs::hladaneSQLfrazy.append(tabframes::browseFrame(fields, database, tabId));
    set->tmpField->zapamatajma = tabframes::browseTemplate(fields, database, tabId);
}

void mainWind::searchKindStep(
    TabControls *set, const QString &tabId, const QString &phrase, const QString &localAddress)
{
    setListUp(set, QStringLiteral("search"), xt_searchheadings());
    set->layout->setDesignedRect(set->EditField1, TabControls::kStatusRect.adjusted(0, 0, 25, 0));
    set->EditField1->show();
    set->PopupMenu1->hide();
    const QString spotlight = spotlight_checkbox->isChecked() ? searchField->text() : QString();
    const tabframes::RequestFields fields { localAddress, gfs::PREFmojeMeno,
        connectionuse::ticket() };
    gfs::hladaneSQLfrazy.append(
        tabframes::searchFrame(fields, vybranedbs(), phrase, tabId, spotlight));
}

bool mainWind::CustomTabPanelTabs1_CancelRemoveTab(int)
{
    return false;
}

void mainWind::CustomTabPanelTabs1_TabRemoved(int)
{
    const bool none = CustomTabPanelTabs1->tabCount() == 0;
    m_templates->ProgressWheel1->setVisible(!none);
    m_templates->ProgressText1->setVisible(!none);
    if (none)
        showSplash();
    else
        hideSplash();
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

#define QUIL_WINDOW_TEXT(name, text)                                                               \
    QString mainWind::name()                                                                       \
    {                                                                                              \
        return platform::loc("mainWind." #name, QStringLiteral(text));                             \
    }

QUIL_WINDOW_TEXT(xt_showinbrowser, "Show item in new Browser tab")
QUIL_WINDOW_TEXT(xt_browseheadings, "Name; ; ;Size;Changed;Created;MacType;MacCreator;Path")
QUIL_WINDOW_TEXT(xt_searchheadings, "Name; ; ;Size;Changed;Created;MacType;MacCreator;Path")
QUIL_WINDOW_TEXT(st_waitingserverresults, "Waiting for results from server")
QUIL_WINDOW_TEXT(st_databases, "Databases")
QUIL_WINDOW_TEXT(status_prefwin, "Settings window ...")
QUIL_WINDOW_TEXT(status_opensqlhelp, "Open SQL help window for more complex search ...")
QUIL_WINDOW_TEXT(status_caseinsensitive, "Case insensitive")
QUIL_WINDOW_TEXT(status_casesensitive, "Case sensitive")
QUIL_WINDOW_TEXT(sot_filesonly, "Files only")
QUIL_WINDOW_TEXT(sot_foldersonly, "Folders only")
QUIL_WINDOW_TEXT(sot_advsearch, "Advanced search")
QUIL_WINDOW_TEXT(sot_basicsearch, "Basic search")
#undef QUIL_WINDOW_TEXT
