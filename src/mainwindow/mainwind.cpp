#include "mainwindow/mainwind.h"

#include "app/app.h"
#include "app/doctypes.h"
#include "app/menu.h"
#include "link/connection.h"
#include "link/frames.h"
#include "mainwindow/allwindows.h"
#include "mainwindow/connectionuse.h"
#include "mainwindow/databaseslist.h"
#include "mainwindow/searchphrase.h"
#include "mainwindow/splitter.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/tabframes.h"
#include "mainwindow/tablistbox.h"
#include "mainwindow/windowtexts.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextEdit>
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

// The phrase of a new tab. In the case-insensitive name modes the field shows the lowered
// text afterwards.
QString mainWind::getPhrase()
{
    const searchphrase::Mode mode = searchphrase::modeOf(sOptionc->picture());
    const bool insensitive = searchphrase::caseInsensitive(caser->picture());
    const searchphrase::Phrase phrase = searchphrase::build(mode, insensitive, searchField->text());
    if (searchphrase::isNameMode(mode) && insensitive)
        searchField->setText(phrase.fieldText);
    return phrase.phrase;
}

// The databases list's rows in display order: name, identifier (column 0's tag), tick.
static QList<databaseslist::Row> listedRows(const QTreeWidget *list)
{
    QList<databaseslist::Row> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = list->topLevelItem(r);
        rows.append({ item->text(0), item->data(0, Qt::UserRole).toString(),
            item->checkState(1) == Qt::Checked });
    }
    return rows;
}

// Rebuilds the databases list from the server's list. The ticks follow the identifiers;
// the selected database stays selected, found by its identifier.
void mainWind::aktualizacia()
{
    const QStringList remembered = databaseslist::rememberedTicks(listedRows(datasList));
    const bool hadSelection = !datasList->selectedItems().isEmpty();
    const QString selected = selectedDatabase();
    datasList->clear();
    const QList<databaseslist::Row> rows
        = databaseslist::rebuild(App()->remdatabases, App()->remdatabasespaths, remembered);
    QTreeWidgetItem *reselect = nullptr;
    for (const databaseslist::Row &row : rows) {
        auto *item = new QTreeWidgetItem(datasList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setText(0, row.name);
        item->setData(0, Qt::UserRole, row.id);
        item->setCheckState(1, row.ticked ? Qt::Checked : Qt::Unchecked);
        if (hadSelection && !reselect && platform::textEquals(row.id, selected))
            reselect = item;
    }
    if (reselect)
        datasList->setCurrentItem(reselect);
}

QString mainWind::vybranedbs() const
{
    return databaseslist::joinTicked(listedRows(datasList));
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
    const QString localAddress = quillink::localAddressForRequest();
    ++z_posledne_id;
    const QString phrase = getPhrase();
    const QString tabId = tabframes::tabId(moment, phrase, z_posledne_id, moje_mnws_id);

    QWidget *page = panel ? panel->page(index) : nullptr;
    std::optional<QString> frame;
    if (page) {
        TabControls *set = TabControls::makeForTab(page, index + 1);
        set->tmpField->w_un_id = tabId;
        set->tmpField->mystatusfield = set->EditField1;
        connectListActions(set->tmpField);
        const QList<platform::CustomTab *> tabs = CustomTabPanelTabs1->tabs();
        const QString kind = index >= 0 && index < tabs.size() ? tabs.at(index)->ttype : QString();
        if (platform::textEquals(kind, QStringLiteral("browse")))
            frame = browseKindStep(set, tabId, localAddress);
        else if (platform::textEquals(kind, QStringLiteral("search")))
            frame = searchKindStep(set, tabId, phrase, localAddress);
    }
    // A page of no known kind sends nothing but still runs a cycle.
    if (frame)
        quillink::sendRequest(*frame);
    else
        quillink::startCycle();
    if (CustomTabPanelTabs1->tabCount() >= 1)
        hideSplash();
}

void mainWind::setListUp(TabControls *set, const QString &kind, const QString &headingText)
{
    tablistbox *list = set->tmpField;
    list->show();
    list->lbttype = kind;
    list->resultModel()->setHeadings(tabframes::headings(headingText, results::ColumnCount));
    for (int column = 3; column <= 5; ++column)
        list->setColumnAlignment(column, Qt::AlignRight);
    list->myprogresswheel = set->ProgressWheel1;
    list->myprogresstext = set->ProgressText1;
}

QString mainWind::browseKindStep(
    TabControls *set, const QString &tabId, const QString &localAddress)
{
    setListUp(set, QStringLiteral("browse"), xt_browseheadings());
    set->PopupMenu1->hide();
    set->EditField1->show();
    const QString database = selectedDatabase();
    const quillink::RequestFields fields { localAddress, gfs::PREFmojeMeno,
        gfs::urobticket(QString()) };
    set->tmpField->zapamatajma = quillink::browseTemplate(fields, database, tabId);
    return quillink::browseFrame(fields, database, tabId);
}

QString mainWind::searchKindStep(
    TabControls *set, const QString &tabId, const QString &phrase, const QString &localAddress)
{
    setListUp(set, QStringLiteral("search"), xt_searchheadings());
    set->layout->setDesignedRect(set->EditField1, TabControls::kStatusRect.adjusted(0, 0, 25, 0));
    set->EditField1->show();
    set->PopupMenu1->hide();
    const QString spotlight = spotlight_checkbox->isChecked() ? searchField->text() : QString();
    const quillink::RequestFields fields { localAddress, gfs::PREFmojeMeno,
        gfs::urobticket(QString()) };
    return quillink::searchFrame(fields, vybranedbs(), phrase, tabId, spotlight);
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

// Search bar.

void mainWind::bindSearchBar()
{
    searchField->installEventFilter(this);
    using platform::PictureButton;
    connect(sOptionc, &PictureButton::mouseEntered, this, &mainWind::sOptionc_MouseEnter);
    connect(sOptionc, &PictureButton::mouseExited, this, &mainWind::sOptionc_MouseExit);
    connect(sOptionc, &PictureButton::mousePressed, this, &mainWind::sOptionc_MouseDown);
    connect(caser, &PictureButton::mouseEntered, this, &mainWind::caser_MouseEnter);
    connect(caser, &PictureButton::mouseExited, this, &mainWind::caser_MouseExit);
    connect(caser, &PictureButton::mousePressed, this, &mainWind::caser_MouseDown);
    connect(datasList, &QTreeWidget::itemDoubleClicked, this, [this] { datasList_DoubleClick(); });
    connect(spotlight_canvas, &PictureButton::mousePressed, this,
        &mainWind::spotlight_canvas_MouseDown);
    connect(spotlight_checkbox, &QCheckBox::clicked, this, &mainWind::spotlight_checkbox_Action);
    // The splitter works on the window's own mouse events; the mark lets them through.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
    Separator3->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The controls keep their own pointer when the window shows the splitter's: the pointer
    // may leave the gap straight into one of them.
    for (QWidget *control : centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->testAttribute(Qt::WA_SetCursor))
            control->setCursor(Qt::ArrowCursor);
}

void mainWind::setSearchPrompt(const QString &prompt)
{
    m_searchPrompt = prompt;
    searchField->setText(prompt);
}

void mainWind::searchField_Open()
{
    setSearchPrompt(gfs::status_writephrasetosearch());
}

// The first focus clears the prompt, and only the prompt: a condition placed into the
// field before it ever had the focus stays.
void mainWind::searchField_GotFocus()
{
    App()->vyberVsetkoEF = searchField;
    if (SearchFieldFirstClicked)
        return;
    SearchFieldFirstClicked = true;
    if (platform::textEquals(searchField->text(), m_searchPrompt))
        searchField->clear();
}

void mainWind::searchField_LostFocus()
{
    if (App()->vyberVsetkoEF == searchField)
        App()->vyberVsetkoEF = nullptr;
}

// Return or keypad Enter opens one search tab per key press, while the server lists a
// database. The key then goes on to the field.
bool mainWind::searchField_KeyDown(const QKeyEvent *event)
{
    if (App()->remdatabases.isEmpty())
        return false;
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    if (refusesFrameSeparator(true))
        return false;
    // The caption keeps the text as typed; the new tab's phrase may lower the field.
    const QString caption = searchField->text();
    CustomTabPanelTabs1->appendTab(
        caption, pictures::iconsearchpic(), true, QStringLiteral("search"));
    return false;
}

bool mainWind::refusesFrameSeparator(bool searchTab)
{
    const bool spotlight = searchTab && spotlight_checkbox->isChecked();
    if (!searchphrase::carriesFrameSeparator(
            searchphrase::modeOf(sOptionc->picture()), spotlight, searchField->text()))
        return false;
    platform::message(platform::loc("mainWind.msg_frameseparator",
        "The search text must not contain \"%1\". Please remove it and "
        "search again.")
                          .arg(quillink::kFrameSeparator));
    return true;
}

void mainWind::sOptionc_Open()
{
    searchOptionText = sot_basicsearch();
}

void mainWind::sOptionc_MouseEnter()
{
    if (!sOptionc->isVisible() || !aktivne)
        return;
    sOptionc->showHover();
    info->setText(searchOptionText);
}

void mainWind::sOptionc_MouseExit()
{
    if (!sOptionc->isVisible())
        return;
    sOptionc->showResting();
    info->setText(infotext);
}

// The next search mode: basic, files only, folders only, SQL, and back to basic. In the
// SQL mode the case button opens the SQL maker; the case mode waits in caserem_ibamale.
bool mainWind::sOptionc_MouseDown()
{
    const auto showMode = [this](const QPixmap *picture, const QString &label) {
        sOptionc->setPicture(picture);
        searchOptionText = label;
        info->setText(label);
        sOptionc->setToolTip(label);
    };
    switch (searchphrase::modeOf(sOptionc->picture())) {
    case searchphrase::Mode::Basic:
        showMode(pictures::searchfiles(), sot_filesonly());
        nastavenyspotlight(false);
        caser->show();
        break;
    case searchphrase::Mode::FilesOnly:
        showMode(pictures::searchdirs(), sot_foldersonly());
        caser->show();
        break;
    case searchphrase::Mode::FoldersOnly:
        showMode(pictures::searchsql(), sot_advsearch());
        caserem_ibamale = !caser->shows(pictures::casesens(), pictures::casesenscopy());
        caser->setPicture(pictures::sqlhelpcopy());
        break;
    case searchphrase::Mode::Sql:
        nastavenyspotlight(true);
        caser->setPicture(caserem_ibamale ? pictures::casenosenscopy() : pictures::casesenscopy());
        showMode(pictures::searchbasic(), sot_basicsearch());
        caser->show();
        break;
    case searchphrase::Mode::None:
        break;
    }
    return false;
}

// The case button's state: the SQL maker button, case-sensitive, or else case-insensitive.
// Shows its hover or resting picture, its text in the help tag, and in the info line the text
// while hovering, the resting text otherwise.
void mainWind::showCaseState(bool hover)
{
    QString text;
    if (caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy())) {
        caser->setPicture(hover ? pictures::sqlhelp() : pictures::sqlhelpcopy());
        text = status_opensqlhelp();
    } else if (caser->shows(pictures::casesens(), pictures::casesenscopy())) {
        caser->setPicture(hover ? pictures::casesens() : pictures::casesenscopy());
        text = status_casesensitive();
    } else {
        caser->setPicture(hover ? pictures::casenosens() : pictures::casenosenscopy());
        text = status_caseinsensitive();
    }
    caser->setToolTip(text);
    info->setText(hover ? text : infotext);
}

void mainWind::caser_MouseEnter()
{
    if (caser->isVisible() && aktivne)
        showCaseState(true);
}

void mainWind::caser_MouseExit()
{
    if (caser->isVisible())
        showCaseState(false);
}

bool mainWind::caser_MouseDown()
{
    QString text;
    if (caser->shows(pictures::sqlhelp(), pictures::sqlhelpcopy())) {
        caser->setPicture(pictures::sqlhelp());
        text = status_opensqlhelp();
    } else if (caser->shows(pictures::casesens(), pictures::casesenscopy())) {
        caser->setPicture(pictures::casenosens());
        text = status_caseinsensitive();
    } else {
        caser->setPicture(pictures::casesens());
        text = status_casesensitive();
    }
    info->setText(text);
    caser->setToolTip(text);
    if (caser->shows(pictures::sqlhelp())) {
        smartwin *maker = smartwin::instance();
        maker->Show();
        maker->almamater = this;
    }
    return false;
}

// Databases list.

// A browse tab on the selected database, captioned with its name.
void mainWind::datasList_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = datasList->selectedItems();
    const QString caption = selected.isEmpty() ? QString() : selected.first()->text(0);
    // In the SQL mode the tab id carries the field's text.
    if (refusesFrameSeparator(false))
        return;
    CustomTabPanelTabs1->appendTab(
        caption, pictures::iconbrowsepic(), true, QStringLiteral("browse"));
}

// Spotlight option.

bool mainWind::spotlight_canvas_MouseDown()
{
    const bool tick = !spotlight_checkbox->isChecked();
    spotlight_canvas->setPicture(tick ? pictures::spotlight_pic() : pictures::spotlight_picbw());
    spotlight_checkbox->setChecked(tick);
    return false;
}

void mainWind::spotlight_checkbox_Action()
{
    spotlight_canvas->setPicture(
        spotlight_checkbox->isChecked() ? pictures::spotlight_pic() : pictures::spotlight_picbw());
}

// The option takes 55 of the search field's width while shown. The field is locked to
// both sides, so the window's width less the field's tells which layout it has.
void mainWind::nastavenyspotlight(bool on)
{
    const QRect field = m_locks->designedRect(searchField);
    const int difference = m_locks->designSize().width() - field.width();
    if (on) {
        if (spotlight_canvas->isHidden() && difference <= 288) {
            m_locks->setDesignedRect(searchField, field.adjusted(0, 0, -55, 0));
            spotlight_canvas->show();
            spotlight_checkbox->show();
        }
    } else if (!spotlight_canvas->isHidden() && difference >= 343) {
        spotlight_canvas->hide();
        spotlight_checkbox->hide();
        m_locks->setDesignedRect(searchField, field.adjusted(0, 0, 55, 0));
    }
}

// Splitter.

static splitter::Bounds splitterBounds(const mainWind *w)
{
    return { w->datasList->geometry(), w->CustomTabPanelTabs1->geometry(),
        w->PagePanel1->geometry(), w->Separator3->x() };
}

bool mainWind::splitterEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            spltt_stopper = false; // every press clears the stop; only the left button drags
            return false;
        }
        m_splitterDragging = Event_MouseDown(mouse->position().toPoint());
        return m_splitterDragging;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_splitterDragging && mouse->buttons().testFlag(Qt::LeftButton)) {
            Event_MouseDrag(mouse->position().toPoint());
            return true;
        }
        Event_MouseMove(mouse->position().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const bool was = m_splitterDragging;
        m_splitterDragging = false;
        return was;
    }
    default:
        return false;
    }
}

void mainWind::Event_MouseMove(const QPoint &p)
{
    const Qt::CursorShape shape
        = splitter::inZone(splitterBounds(this), p) ? Qt::SplitHCursor : Qt::ArrowCursor;
    if (centralWidget()->cursor().shape() != shape)
        centralWidget()->setCursor(shape);
}

bool mainWind::Event_MouseDown(const QPoint &p)
{
    spltt_stopper = false;
    const splitter::Bounds bounds = splitterBounds(this);
    if (!splitter::inZone(bounds, p))
        return false;
    const splitter::Grab grab = splitter::grab(bounds, p.x());
    spltt_pamataj = grab.pamataj;
    spltt_pridavok_ef = grab.pridavokEf;
    spltt_pridavok_hv = grab.pridavokHv;
    spltt_spodok_hv = grab.spodokHv;
    spltt_separator = grab.separator;
    return true;
}

void mainWind::Event_MouseDrag(const QPoint &p)
{
    const splitter::Grab grab { spltt_pamataj, spltt_pridavok_ef, spltt_pridavok_hv,
        spltt_spodok_hv, spltt_separator };
    const splitter::Bounds b = splitter::dragStep(
        splitterBounds(this), grab, p.x(), centralWidget()->width(), &spltt_stopper);
    // Placed through the layout, so that each keeps following the window's edges.
    const auto place = [this](QWidget *control, const QRect &rect) {
        m_locks->place(control, rect, m_locks->locks(control));
    };
    place(datasList, b.list);
    place(PagePanel1, b.panel);
    place(CustomTabPanelTabs1, b.tabBar);
    place(Separator3, QRect(QPoint(b.markLeft, Separator3->y()), Separator3->size()));
    if (Canvas1bg->isVisible())
        place(Canvas1bg, b.panel);
}

// Texts.

#define QUIL_WINDOW_TEXT(name)                                                                     \
    QString mainWind::name()                                                                       \
    {                                                                                              \
        return windowtexts::text("mainWind", windowtexts::name);                                   \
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
