/*
 * PagePanel keeps one child page per tab, all sized to itself, and shows only the page at its
 * value. CustomTabPanelTabs owns a QTabBar and mirrors it with a list of CustomTab objects whose
 * index fields follow their bar positions. With a panel attached, appending or removing a tab also
 * appends or removes the page at the same position, and a front-tab change in the bar shows the
 * matching page. The bar's signals are blocked while it is edited, so the panel and listeners hear
 * of each change only through this class's own signals, in a fixed order.
 */
#include "platform/customtabpanel.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

namespace platform {

PagePanel::PagePanel(QWidget *parent)
    : QWidget(parent)
{ }

QWidget *PagePanel::page(int index) const
{
    // An index outside the pages gives null.
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

QWidget *PagePanel::appendPage()
{
    auto *page = new QWidget(this);
    // A new page is sized to the panel and stays hidden until setValue picks it.
    page->setGeometry(rect());
    page->hide();
    m_pages.append(page);
    return page;
}

void PagePanel::removePage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    delete m_pages.takeAt(index);
    // Keeps the value within the remaining pages. Example: with 3 pages and value 2, removing page
    // 2 leaves 2 pages and value 1. With no pages left the value is 0, and setValue shows nothing.
    if (m_value >= m_pages.size())
        m_value = qMax(0, int(m_pages.size()) - 1);
    setValue(m_value);
}

void PagePanel::setValue(int index)
{
    m_value = index;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (i == index) {
            m_pages.at(i)->setGeometry(rect());
            m_pages.at(i)->show();
        } else {
            m_pages.at(i)->hide();
        }
    }
}

void PagePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden pages are resized too, so a page already fits when it is shown.
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
}

// A tab's caption as the bar shows it: an "&" stands as written, not as a shortcut mark.
static QString shownCaption(const QString &caption)
{
    QString shown = caption;
    // Example: "A&B" becomes "A&&B", which the bar draws as "A&B".
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

CustomTabPanelTabs::CustomTabPanelTabs(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
    , m_overflow(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setTabsClosable(true);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setElideMode(Qt::ElideRight);
    m_bar->setDrawBase(true);
    m_overflow->setObjectName(QStringLiteral("tabOverflow"));
    m_overflow->setArrowType(Qt::DownArrow);
    m_overflow->setAutoRaise(true);
    m_overflow->setFocusPolicy(Qt::NoFocus);
    m_overflow->hide();

    connect(m_bar, &QTabBar::currentChanged, this, &CustomTabPanelTabs::frontChanged);
    // The close box goes through removeTab, so CancelRemoveTab handlers can keep the tab.
    connect(m_bar, &QTabBar::tabCloseRequested, this, &CustomTabPanelTabs::removeTab);
    // Pressing the bar: remember the tab pressed, or none when the press hit no tab.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        // The bar passes -1 when the press hit no tab, which clears the remembered tab.
        m_currentActionTab = index >= 0 && index < m_tabs.size() ? m_tabs.at(index) : nullptr;
    });
    connect(m_overflow, &QToolButton::clicked, this, &CustomTabPanelTabs::showOverflowMenu);
}

void CustomTabPanelTabs::attachPanel(PagePanel *panel)
{
    m_panel = panel;
}

CustomTab *CustomTabPanelTabs::appendTab(
    const QString &caption, const QPixmap *icon, bool closeBox, const QString &ttype)
{
    auto *tab = new CustomTab(this);
    tab->caption = caption;
    tab->icon = icon;
    tab->closeBox = closeBox;
    tab->ttype = ttype;
    tab->index = int(m_tabs.size());
    m_tabs.append(tab);
    const int index = tab->index;
    {
        // Blocked so setCurrentIndex raises no currentChanged. Otherwise frontChanged would try to
        // show the new tab's page before that page is appended below.
        const QSignalBlocker blocker(m_bar);
        const QIcon shownIcon = icon && !icon->isNull() ? QIcon(*icon) : QIcon();
        m_bar->addTab(shownIcon, shownCaption(caption));
        // Removing the right-side button takes away the close box for this tab.
        if (!closeBox)
            m_bar->setTabButton(index, QTabBar::RightSide, nullptr);
        m_bar->setCurrentIndex(index);
    }
    // Handlers of PanelPageAdded may delete the panel or the tab. The guarded copies let the page
    // be shown only if both survive and the new tab is still in front.
    QPointer<PagePanel> panel = m_panel;
    if (panel)
        panel->appendPage();
    updateOverflow();
    QPointer<CustomTab> guard = tab;
    emit PanelPageAdded(panel, index);
    if (panel && guard && m_bar->currentIndex() == index)
        panel->setValue(index);
    emit TabChanged(m_bar->currentIndex());
    // Null when a handler deleted the tab.
    return guard;
}

void CustomTabPanelTabs::removeTab(int index)
{
    bool cancel = false;
    // Raised before the range check, so handlers also see indices outside the tabs.
    emit CancelRemoveTab(index, &cancel);
    if (cancel || index < 0 || index >= m_tabs.size())
        return;
    CustomTab *tab = m_tabs.takeAt(index);
    delete tab; // clears currentActionTab when it was this tab
    // Renumbers the remaining tabs so each index matches its new bar position.
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->index = i;
    {
        const QSignalBlocker blocker(m_bar);
        // Blocked so the bar's own front change does not reach the panel before the page is
        // removed. frontChanged is called below, after TabRemoved, instead.
        m_bar->removeTab(index);
    }
    if (m_panel)
        m_panel->removePage(index);
    updateOverflow();
    emit TabRemoved(index);
    frontChanged(m_bar->currentIndex());
}

int CustomTabPanelTabs::value() const
{
    return m_bar->currentIndex();
}

void CustomTabPanelTabs::setValue(int index)
{
    m_bar->setCurrentIndex(index);
}

void CustomTabPanelTabs::frontChanged(int index)
{
    if (m_panel && index >= 0)
        m_panel->setValue(index);
    emit TabChanged(index);
}

void CustomTabPanelTabs::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOverflow();
}

// The bar takes the whole width; when its tabs do not fit, a button at its right end
// offers a menu of all tabs.
void CustomTabPanelTabs::updateOverflow()
{
    const int side = height();
    // Overflow means the bar's preferred width exceeds this widget's width. The button is a square
    // of the widget's height at the right edge, and the bar narrows by that side.
    const bool overflow = m_bar->count() > 0 && m_bar->sizeHint().width() > width();
    m_overflow->setVisible(overflow);
    m_overflow->setGeometry(width() - side, 0, side, side);
    m_bar->setGeometry(0, 0, overflow ? width() - side : width(), height());
}

void CustomTabPanelTabs::showOverflowMenu()
{
    QMenu menu(this);
    for (CustomTab *tab : std::as_const(m_tabs)) {
        QAction *action = menu.addAction(shownCaption(tab->caption));
        if (tab->icon && !tab->icon->isNull())
            action->setIcon(QIcon(*tab->icon));
        action->setCheckable(true);
        action->setChecked(tab->index == m_bar->currentIndex());
        // The item's data holds the tab position. Choosing it sets the bar's current index, which
        // raises currentChanged and so reaches frontChanged.
        action->setData(tab->index);
    }
    // The menu opens under the button's lower-left corner. exec returns null when the menu is
    // dismissed without a choice.
    if (QAction *chosen = menu.exec(m_overflow->mapToGlobal(QPoint(0, m_overflow->height()))))
        m_bar->setCurrentIndex(chosen->data().toInt());
}

} // namespace platform
