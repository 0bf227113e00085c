#pragma once
// A tab bar bound to a page panel: one page per tab, a close box per tab, and a menu
// of all tabs for when they do not fit. Appending a tab raises PanelPageAdded before
// appendTab returns; removing one asks CancelRemoveTab first and raises TabRemoved after.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPixmap;
class QTabBar;
class QToolButton;

namespace platform {

// Pages in tab order, each sized to the panel; only the front page is shown.
class PagePanel : public QWidget
{
    Q_OBJECT
public:
    explicit PagePanel(QWidget *parent = nullptr);

    int pageCount() const { return int(m_pages.size()); }
    QWidget *page(int index) const;
    int value() const { return m_value; }
    void setValue(int index);

    QWidget *appendPage();
    // Deletes the page and everything on it.
    void removePage(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QWidget *> m_pages;
    int m_value = 0;
};

class CustomTab : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QString caption;
    const QPixmap *icon = nullptr;
    bool closeBox = false;
    QString ttype; // the kind tag given to appendTab
    int index = 0; // position in the bar, from 0
};

class CustomTabPanelTabs : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTabPanelTabs(QWidget *parent = nullptr);

    void attachPanel(PagePanel *panel);
    PagePanel *panel() const { return m_panel; }

    // Appends a tab and its page, makes it the front tab and raises PanelPageAdded, then
    // shows its page and raises TabChanged.
    CustomTab *appendTab(
        const QString &caption, const QPixmap *icon, bool closeBox, const QString &ttype);
    // Raises CancelRemoveTab; unless cancelled and for an index within the tabs, removes
    // the tab and its page, renumbers the rest and raises TabRemoved.
    void removeTab(int index);

    int tabCount() const { return int(m_tabs.size()); }
    QList<CustomTab *> tabs() const { return m_tabs; }
    int value() const; // the front tab's position, -1 without tabs
    void setValue(int index);
    // The tab last pressed with the mouse; none when the last press hit no tab or that
    // tab was removed.
    CustomTab *currentActionTab() const { return m_currentActionTab; }

    QTabBar *tabBar() const { return m_bar; }
    QToolButton *overflowButton() const { return m_overflow; }

signals:
    void PanelPageAdded(platform::PagePanel *panel, int index);
    // A handler sets *cancel to true to keep the tab.
    void CancelRemoveTab(int index, bool *cancel);
    void TabRemoved(int index);
    void TabChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void frontChanged(int index);
    void updateOverflow();
    void showOverflowMenu();

    QTabBar *m_bar;
    QToolButton *m_overflow;
    QPointer<PagePanel> m_panel;
    QList<CustomTab *> m_tabs;
    QPointer<CustomTab> m_currentActionTab;
};

} // namespace platform
