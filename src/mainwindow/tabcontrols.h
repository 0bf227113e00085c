#pragma once
// One tab: its six controls, all on the tab's page (status field, path popup, result list,
// stop button, progress wheel and progress text), and what the tab does with them: its first
// request, the status line for the list's selection, the list's double clicks and contextual
// menu, and the filler's count. One object per tab, living on that page, so closing the tab
// deletes it; the window's templates are one more such set, with no behaviour.
#include "mainwindow/windowtexts.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTextEdit;
class QWidget;
class tablistbox;
namespace platform {
class Canvas;
class LockLayout;
class ProgressWheel;
} // namespace platform
namespace quillink {
struct RequestFields;
}

// What a tab asks of its window.
class TabHost
{
public:
    // The identifier of the database selected in the databases list, or empty.
    virtual QString selectedDatabase() const = 0;
    // The ticked databases, as a search request carries them.
    virtual QString vybranedbs() const = 0;
    // The search field's text when the Spotlight option is ticked, else empty.
    virtual QString spotlightText() const = 0;
    // Opens a browse tab on a search row (its name and folder), unless the search field
    // would put the frame separator into the new tab's id.
    virtual void showInBrowser(const QString &caption, const QString &path, tablistbox *from) = 0;

protected:
    ~TabHost() = default;
};

class TabControls : public QObject
{
    Q_OBJECT
public:
    // The page panel's designed size, for which the designed rectangles below are given.
    static const QSize kPanelDesignSize;
    static const QRect kStatusRect, kPopupRect, kListRect, kStopRect, kWheelRect, kTextRect;

    // The templates (index 0), made in the designer's order on the page panel itself.
    static TabControls *makeTemplates(QWidget *panel, platform::LockLayout *layout);
    // A tab's set on its page: the list first, so that the wheel and text made after it
    // lie in front of it. Each control gets its page as parent as it is made; the list is
    // fitted to the page less the status row and left disabled.
    static TabControls *makeForTab(QWidget *page, int index);

    int index = 0; // 0 for the templates, else the tab number it was made for
    QPointer<QTextEdit> EditField1;
    QPointer<QComboBox> PopupMenu1;
    QPointer<tablistbox> tmpField;
    QPointer<platform::Canvas> tabstopcanvas;
    QPointer<platform::ProgressWheel> ProgressWheel1;
    QPointer<QLabel> ProgressText1;
    platform::LockLayout *layout = nullptr;

    // The set made for a page (nullptr when the page has none).
    static TabControls *ofPage(QWidget *page);

    // The six control arrays. Each answers the window's 13 texts under keys of its own
    // ("mainWind.EditField1.sot_filesonly"); the program reads them through the window.
    enum class Array {
        EditField1,
        PopupMenu1,
        tmpField,
        tabstopcanvas,
        ProgressText1,
        ProgressWheel1
    };
    static QString text(Array array, windowtexts::Id id);

    // Makes a new tab live: its list's events come to this tab, the filler's count goes to
    // its status field, and the list is set up for the tab's kind. Returns the tab's first
    // request; nullopt for a kind other than "browse" and "search".
    std::optional<QString> open(TabHost *host, const QString &kind, const QString &tabId,
        const QString &phrase, const quillink::RequestFields &fields);

    // The list's handlers, for the list's own tab.
    void doubleClick(bool optionKey);
    // The browse step of a double click on the selected row.
    void dvojklikoveAkcie(bool optionKey);
    bool constructContextualMenu(QMenu *base);
    bool contextualMenuAction(QAction *item);
    // Writes the status field for the list's selection.
    void showSelectionStatus();

private:
    TabControls(QObject *parent, platform::LockLayout *layout, int index);
    void makeStatusField(QWidget *parent);
    void makePopup(QWidget *parent);
    void makeList(QWidget *parent);
    void makeStopButton(QWidget *parent);
    void makeWheel(QWidget *parent);
    void makeText(QWidget *parent);
    void bindList();
    void setListUp(const QString &kind, const QString &headingText);
    QString browseKindStep(const QString &tabId, const quillink::RequestFields &fields);
    QString searchKindStep(
        const QString &tabId, const QString &phrase, const quillink::RequestFields &fields);
    int selectedRow() const;

    TabHost *m_host = nullptr;
};
