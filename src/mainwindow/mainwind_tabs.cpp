// The main window's tabs: the per-tab controls by number, the tab bar's handlers that make a
// new tab and send its first request, and the result lists' handlers, each handed to the
// list's own tab (TabControls).
#include "link/connection.h"
#include "link/frames.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/tabframes.h"
#include "mainwindow/tablistbox.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/progresswheel.h"
#include "resources/pictures.h"
#include "settings/gfs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <optional>

// Per-tab controls.

TabControls *mainWind::tabControls(int n) const
{
    // Number 0 is the template set, m_templates. Numbers from 1 are the tabs, and tab n is page
    // n-1 of the page panel.
    if (n == 0)
        return m_templates;
    return TabControls::ofPage(m_PagePanel1->page(n - 1));
}

QTextEdit *mainWind::EditField1(int n) const
{
    // Like the three accessors after it, this gives nullptr when the number has no controls.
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
    // Counting starts at 1, so the template's list is never included. Pages with no list are left
    // out.
    QList<tablistbox *> lists;
    for (int n = 1; n <= m_PagePanel1->pageCount(); ++n)
        if (tablistbox *list = tmpField(n))
            lists.append(list);
    return lists;
}

// Tabs.

void mainWind::CustomTabPanelTabs1_Open()
{
    m_CustomTabPanelTabs1->attachPanel(m_PagePanel1);
}

void mainWind::CustomTabPanelTabs1_PanelPageAdded(platform::PagePanel *panel, int index)
{
    // The request fields and tab id are built before the page is looked at. z_posledne_id goes up
    // on every added page, even one with no page, so each tab id carries a fresh number. getPhrase
    // may lower the field's text in the case-insensitive name modes.
    const QString moment = platform::sqlDateTime(platform::now());
    const quillink::RequestFields fields { quillink::localAddressForRequest(), gfs::PREFmojeMeno,
        gfs::urobticket(QString()) };
    ++z_posledne_id;
    const QString phrase = getPhrase();
    const QString tabId = tabframes::tabId(moment, phrase, z_posledne_id, moje_mnws_id);

    QWidget *page = panel ? panel->page(index) : nullptr;
    std::optional<QString> frame;
    if (page) {
        const QList<platform::CustomTab *> tabs = m_CustomTabPanelTabs1->tabs();
        // The kind is read from the tab at the same index; an index out of range gives an empty
        // kind.
        const QString kind = index >= 0 && index < tabs.size() ? tabs.at(index)->ttype : QString();
        // The new page's controls get number index+1, which matches the numbering tabControls
        // uses.
        frame = TabControls::makeForTab(page, index + 1)->open(this, kind, tabId, phrase, fields);
    }
    // A page of no known kind sends nothing but still runs a cycle.
    if (frame)
        quillink::sendRequest(*frame);
    else
        quillink::startCycle();
    if (m_CustomTabPanelTabs1->tabCount() >= 1)
        hideSplash();
}

bool mainWind::CustomTabPanelTabs1_CancelRemoveTab(int)
{
    // Returns false for every tab.
    return false;
}

void mainWind::CustomTabPanelTabs1_TabRemoved(int)
{
    // A closed tab's request still queued never goes out.
    quillink::withdrawClosedTabsRequests();
    // When the last tab is gone, the template's wheel and text are hidden and the splash is shown;
    // otherwise both are shown and the splash is hidden.
    const bool none = m_CustomTabPanelTabs1->tabCount() == 0;
    m_templates->ProgressWheel1->setVisible(!none);
    m_templates->ProgressText1->setVisible(!none);
    if (none)
        showSplash();
    else
        hideSplash();
}

// Result lists.

TabControls *mainWind::liveTabOf(const tablistbox *list) const
{
    // Searches the current pages for the one whose list is this list. A null list, or a list whose
    // tab has closed, gives nullptr, so the handlers below then do nothing.
    for (int n = 1; list && n <= m_PagePanel1->pageCount(); ++n)
        if (TabControls *tab = tabControls(n); tab && tab->tmpField == list)
            return tab;
    return nullptr;
}

void mainWind::tmpField_DoubleClick(tablistbox *list, bool optionKey)
{
    if (TabControls *tab = liveTabOf(list))
        tab->doubleClick(optionKey);
}

void mainWind::dvojklikoveAkcie(tablistbox *list, bool optionKey)
{
    if (TabControls *tab = liveTabOf(list))
        tab->dvojklikoveAkcie(optionKey);
}

bool mainWind::tmpField_ConstructContextualMenu(tablistbox *list, QMenu *base, int, int)
{
    TabControls *tab = liveTabOf(list);
    return tab && tab->constructContextualMenu(base);
}

bool mainWind::tmpField_ContextualMenuAction(tablistbox *list, QAction *item)
{
    TabControls *tab = liveTabOf(list);
    return tab && tab->contextualMenuAction(item);
}

void mainWind::tmpField_Change(tablistbox *list)
{
    if (TabControls *tab = liveTabOf(list))
        tab->showSelectionStatus();
}

QString mainWind::spotlightText() const
{
    // Empty while the Spotlight option is unticked.
    return m_spotlight_checkbox->isChecked() ? m_searchField->text() : QString();
}

// In the SQL mode the new tab's id carries the field's text.
void mainWind::showInBrowser(const QString &caption, const QString &path, tablistbox *from)
{
    // Checked before appending, so refused text opens no tab; the transfer from the search tab
    // comes only after the new tab exists.
    if (refusesFrameSeparator(false))
        return;
    m_CustomTabPanelTabs1->appendTab(
        caption, pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    prenosZoSearch(caption, path, from);
}
