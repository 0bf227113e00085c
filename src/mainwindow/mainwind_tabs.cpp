// The main window's tabs: the per-tab controls by number, and the tab bar's handlers that
// set up a new tab's list and queue its request.
#include "link/connection.h"
#include "link/frames.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/tabframes.h"
#include "mainwindow/tablistbox.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/locklayout.h"
#include "platform/progresswheel.h"
#include "platform/text.h"
#include "settings/gfs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <optional>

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
