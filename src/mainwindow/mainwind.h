#pragma once
// The main window: search bar, info line, databases list, and a tab bar over a page panel
// with one page and one set of per-tab controls per search or browse tab.
#include "mainwindow/tabcontrols.h"
#include "sqlmaker/conditiontarget.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QTextEdit;
class QTreeWidget;
class tablistbox;
namespace platform {
class Canvas;
class CustomTabPanelTabs;
class LockLayout;
class PagePanel;
class PictureButton;
class ProgressWheel;
} // namespace platform

class mainWind : public QMainWindow, public sqlmaker::ConditionTarget, public TabHost
{
    Q_OBJECT
public:
    // The size of the window's content area as designed, and its smallest size.
    static constexpr QSize kDesignSize { 800, 550 };
    static constexpr QSize kMinimumSize { 600, 400 };

    explicit mainWind(QWidget *parent = nullptr);
    ~mainWind() override;

    // Fields.
    QString infotext; // the info line's resting text
    bool SearchFieldFirstClicked = false;
    QString searchOptionText; // the label of the current search mode
    bool aktivne = false; // this is the active window
    bool spltt_stopper = false;
    qint32 z_posledne_id = 0; // tabs opened in this window so far
    // The window id: its opening time as SQL date-time text, "::::", its index in gfs::mnws.
    QString moje_mnws_id;
    bool caserem_ibamale = false;
    qint32 spltt_pridavok_ef = 0, spltt_pridavok_hv = 0, spltt_spodok_hv = 0, spltt_pamataj = 0,
           spltt_separator = 0;

    // Controls, by their designed names.
    QLabel *info() const { return m_info; }
    platform::Canvas *Canvas1bg() const { return m_Canvas1bg; }
    platform::PictureButton *prefsc() const { return m_prefsc; }
    QLineEdit *searchField() const { return m_searchField; }
    platform::PictureButton *sOptionc() const { return m_sOptionc; }
    platform::PictureButton *caser() const { return m_caser; }
    platform::CustomTabPanelTabs *CustomTabPanelTabs1() const { return m_CustomTabPanelTabs1; }
    platform::PagePanel *PagePanel1() const { return m_PagePanel1; }
    QTreeWidget *datasList() const { return m_datasList; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QFrame *Separator3() const { return m_Separator3; }
    platform::PictureButton *spotlight_canvas() const { return m_spotlight_canvas; }
    QCheckBox *spotlight_checkbox() const { return m_spotlight_checkbox; }
    // The window's layout: every control's designed place and edge locks.
    platform::LockLayout *locks() const { return m_locks; }

    // Per-tab controls by number: 0 is the template, n (from 1) the n-th live tab in the
    // tab bar. nullptr beyond the live tabs.
    TabControls *tabControls(int n) const;
    QTextEdit *EditField1(int n) const;
    tablistbox *tmpField(int n) const;
    platform::ProgressWheel *ProgressWheel1(int n) const;
    QLabel *ProgressText1(int n) const;
    // The result lists of the live tabs, in tab order.
    QList<tablistbox *> tabLists() const;

    // Search bar.
    void searchField_Open();
    void searchField_GotFocus();
    void searchField_LostFocus();
    bool searchField_KeyDown(const QKeyEvent *event);
    void sOptionc_Open();
    void sOptionc_MouseEnter();
    void sOptionc_MouseExit();
    bool sOptionc_MouseDown();
    void caser_MouseEnter();
    void caser_MouseExit();
    bool caser_MouseDown();
    // Puts a prompt into the search field: the text its first focus clears.
    void setSearchPrompt(const QString &prompt);

    // Databases list.
    void datasList_DoubleClick();

    // Spotlight option.
    bool spotlight_canvas_MouseDown();
    void spotlight_checkbox_Action();
    // Shows (true) or hides the Spotlight option; the search field gives up or takes back
    // its width.
    void nastavenyspotlight(bool on);

    // Splitter, in the coordinates of the window's content.
    void Event_MouseMove(const QPoint &p);
    bool Event_MouseDown(const QPoint &p);
    void Event_MouseDrag(const QPoint &p);

    // Tab bar handlers.
    void CustomTabPanelTabs1_Open();
    void CustomTabPanelTabs1_PanelPageAdded(platform::PagePanel *panel, int index);
    bool CustomTabPanelTabs1_CancelRemoveTab(int index);
    void CustomTabPanelTabs1_TabRemoved(int index);

    // Result lists: each tab handles its own list; these hand a live tab's list to its tab
    // and do nothing for any other list.
    void tmpField_DoubleClick(tablistbox *list, bool optionKey);
    // Writes the tab's status field for the list's selection.
    void tmpField_Change(tablistbox *list);
    void dvojklikoveAkcie(tablistbox *list, bool optionKey);
    bool tmpField_ConstructContextualMenu(tablistbox *list, QMenu *base, int x, int y);
    bool tmpField_ContextualMenuAction(tablistbox *list, QAction *item);

    // Life cycle and menu commands.
    void Event_Activate();
    void Event_Deactivate();
    bool _ServerConnect_Action();
    bool _WindowCloseZelW_Action();

    // Shell.
    void Canvas1bg_Paint(QPainter &g);
    // Where the splash is drawn on a canvas of that size: centred, 30 above the middle.
    static QPoint splashOrigin(const QSize &canvas);
    void prefsc_Open();
    void prefsc_MouseEnter();
    void prefsc_MouseExit();
    bool prefsc_MouseDown();

    void ift(const QString &text);
    QString getPhrase();
    void aktualizacia();
    void prenosZoSearch(const QString &, const QString &, tablistbox *) { }
    QString vybranedbs() const override;
    // The identifier of the database selected in the databases list, or empty.
    QString selectedDatabase() const override;
    QString spotlightText() const override;
    void showInBrowser(const QString &caption, const QString &path, tablistbox *from) override;

    // Texts.
    static QString xt_showinbrowser();
    static QString xt_browseheadings();
    static QString xt_searchheadings();
    static QString st_waitingserverresults();
    static QString st_databases();
    static QString status_prefwin();
    static QString status_opensqlhelp();
    static QString status_caseinsensitive();
    static QString status_casesensitive();
    static QString sot_filesonly();
    static QString sot_foldersonly();
    static QString sot_advsearch();
    static QString sot_basicsearch();

    // The SQL maker places its condition into this window's search field.
    QWidget *conditionWindow() override;
    void placeCondition(const QString &condition) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void addMenuHandlers();
    void openControls();
    void Event_Open();
    bool Event_CancelClose();
    void showSplash();
    void hideSplash();
    // The live tab whose list this is, or nullptr.
    TabControls *liveTabOf(const tablistbox *list) const;
    void bindSearchBar();
    void showCaseState(bool hover);
    // Whether a new tab would send the frame separator in a field; says so to the user.
    bool refusesFrameSeparator(bool searchTab);
    bool splitterEvent(QEvent *event);

    // Controls.
    QFrame *m_Placard1 = nullptr;
    QLabel *m_info = nullptr;
    platform::Canvas *m_Canvas1bg = nullptr;
    platform::PictureButton *m_prefsc = nullptr;
    QLineEdit *m_searchField = nullptr;
    platform::PictureButton *m_sOptionc = nullptr;
    platform::PictureButton *m_caser = nullptr;
    platform::CustomTabPanelTabs *m_CustomTabPanelTabs1 = nullptr;
    platform::PagePanel *m_PagePanel1 = nullptr;
    QTreeWidget *m_datasList = nullptr;
    QFrame *m_Separator1 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QFrame *m_Separator3 = nullptr;
    QFrame *m_Separator4 = nullptr;
    platform::PictureButton *m_spotlight_canvas = nullptr;
    QCheckBox *m_spotlight_checkbox = nullptr;
    platform::LockLayout *m_locks = nullptr;
    TabControls *m_templates = nullptr;
    QString m_searchPrompt; // the prompt last put into the search field
    bool m_splitterDragging = false;
    bool m_opened = false;
    bool m_closed = false;
};
