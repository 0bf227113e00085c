/*
 * Builds a tab's six controls, or the window's template set, on a page and wires a live tab's list
 * to its handlers. makeForTab or makeTemplates creates the controls and registers each with a
 * LockLayout at a designed rectangle. open is then called once with the host: it binds the list's
 * events and returns the first request frame from browseKindStep or searchKindStep. Later, the
 * list's double clicks, contextual menu and selection changes come back through doubleClick,
 * contextualMenuAction and showSelectionStatus, which read tmpField's ResultModel and selected
 * row. m_host, set by open, answers the database, Spotlight and show-in-browser questions.
 */
#include "mainwindow/tabcontrols.h"

#include "link/connection.h"
#include "link/frames.h"
#include "mainwindow/tabframes.h"
#include "mainwindow/tablistbox.h"
#include "platform/canvas.h"
#include "platform/locklayout.h"
#include "platform/notifier.h"
#include "platform/progresswheel.h"
#include "platform/text.h"
#include "results/listactions.h"
#include "results/naplnac.h"
#include "results/statusline.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

using platform::LockBottom;
using platform::LockLeft;
using platform::LockRight;
using platform::LockTop;

// In page coordinates: the window's designed positions less the page panel's (177, 111).
const QSize TabControls::kPanelDesignSize(600, 419);
// Along the top row, which is 22 high, the status field spans 0..555, the popup 557..579 and the
// stop button 579..599, ending just inside the 600-wide design.
const QRect TabControls::kStatusRect(0, 0, 555, 22);
const QRect TabControls::kPopupRect(557, 0, 22, 20);
const QRect TabControls::kListRect(20, 60, 520, 298);
const QRect TabControls::kStopRect(579, 0, 20, 20);
const QRect TabControls::kWheelRect(277, 151, 32, 32);
const QRect TabControls::kTextRect(150, 195, 300, 20);

TabControls::TabControls(QObject *parent, platform::LockLayout *layout, int index)
    : QObject(parent)
    , index(index)
    , layout(layout)
{ }

TabControls *TabControls::ofPage(QWidget *page)
{
    // Only a set parented directly to the page is found. makeForTab parents the set to its page;
    // the templates are parented to the panel, so ofPage(panel) returns the templates.
    return page ? page->findChild<TabControls *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString TabControls::text(Array array, windowtexts::Id id)
{
    // The entries follow the order of the Array enumerators, because int(array) indexes this
    // table; a new enumerator needs an entry at the same position.
    static const char *const owners[]
        = { "mainWind.EditField1", "mainWind.PopupMenu1", "mainWind.tmpField",
              "mainWind.tabstopcanvas", "mainWind.ProgressText1", "mainWind.ProgressWheel1" };
    return windowtexts::text(owners[int(array)], id);
}

TabControls *TabControls::makeTemplates(QWidget *panel, platform::LockLayout *layout)
{
    // The template set gets index 0 and no host, so open is never called on it and its controls
    // stay without behaviour.
    auto *set = new TabControls(panel, layout, 0);
    set->makeStatusField(panel);
    set->makePopup(panel);
    set->makeList(panel);
    set->makeStopButton(panel);
    set->makeText(panel);
    set->makeWheel(panel);
    return set;
}

TabControls *TabControls::makeForTab(QWidget *page, int index)
{
    auto *layout = new platform::LockLayout(page, kPanelDesignSize);
    layout->setGeometry(page->rect());
    auto *set = new TabControls(page, layout, index);
    set->makeList(page);
    const QSize now = page->size();
    // The list is placed at a rectangle taken from the page's current size rather than at
    // kListRect: everything below the 22-pixel status row, locked on all four sides.
    layout->place(set->tmpField, QRect(0, 22, now.width(), now.height() - 22),
        LockLeft | LockTop | LockRight | LockBottom);
    set->tmpField->setEnabled(false);
    set->makePopup(page);
    set->makeStatusField(page);
    set->makeStopButton(page);
    set->makeWheel(page);
    set->makeText(page);
    return set;
}

void TabControls::makeStatusField(QWidget *parent)
{
    auto *field = new QTextEdit(parent);
    field->setObjectName(QStringLiteral("EditField1"));
    field->setReadOnly(true);
    field->setLineWrapMode(QTextEdit::NoWrap);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setTabChangesFocus(true);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->document()->setDocumentMargin(2);
    QFont font = field->font();
    font.setPointSize(10);
    field->setFont(font);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
    // It stays hidden until browseKindStep or searchKindStep shows it.
    field->hide();
    layout->addControl(field, kStatusRect, LockLeft | LockTop | LockRight);
    EditField1 = field;
}

void TabControls::makePopup(QWidget *parent)
{
    auto *popup = new QComboBox(parent);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->setFocusPolicy(Qt::NoFocus);
    popup->hide();
    layout->addControl(popup, kPopupRect, LockTop | LockRight);
    PopupMenu1 = popup;
}

void TabControls::makeList(QWidget *parent)
{
    auto *list = new tablistbox(parent);
    list->setObjectName(QStringLiteral("tmpField"));
    list->hide();
    layout->addControl(list, kListRect, LockLeft | LockTop | LockRight | LockBottom);
    tmpField = list;
}

void TabControls::makeStopButton(QWidget *parent)
{
    auto *stop = new platform::Canvas(parent);
    stop->setObjectName(QStringLiteral("tabstopcanvas"));
    stop->hide();
    layout->addControl(stop, kStopRect, LockTop | LockRight);
    tabstopcanvas = stop;
}

void TabControls::makeWheel(QWidget *parent)
{
    auto *wheel = new platform::ProgressWheel(parent);
    wheel->setObjectName(QStringLiteral("ProgressWheel1"));
    layout->addControl(wheel, kWheelRect, LockLeft | LockTop);
    ProgressWheel1 = wheel;
}

void TabControls::makeText(QWidget *parent)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QStringLiteral("ProgressText1"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(palette);
    // The progress text's open handler: the translated "Waiting for results from server".
    text->setText(windowtexts::windowText(windowtexts::st_waitingserverresults));
    layout->addControl(text, kTextRect, LockLeft | LockTop);
    ProgressText1 = text;
}

// A live tab's behaviour.

namespace {

// Hands the list's double clicks, with the Option (Alt) key of the click, to its tab.
class DoubleClickHook : public QObject
{
public:
    // The hook is parented to the list, so it is deleted with the list. m_tab is a QPointer, so a
    // deleted TabControls reads as null and the double click is dropped.
    DoubleClickHook(TabControls *tab, tablistbox *list)
        : QObject(list)
        , m_tab(tab)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_tab) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_tab->doubleClick(mouse->modifiers().testFlag(Qt::AltModifier));
        }
        // The base result is returned, so the double click still reaches the viewport and the list
        // after this tab has seen it.
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<TabControls> m_tab;
};

} // namespace

std::optional<QString> TabControls::open(TabHost *host, const QString &kind, const QString &tabId,
    const QString &phrase, const quillink::RequestFields &fields)
{
    m_host = host;
    // The id is stored on the list before anything else, because resultrouter finds a tab by its
    // list's w_un_id.
    tmpField->w_un_id = tabId;
    bindList();
    if (platform::textEquals(kind, QStringLiteral("browse")))
        return browseKindStep(tabId, fields);
    if (platform::textEquals(kind, QStringLiteral("search")))
        return searchKindStep(tabId, phrase, fields);
    // For any other kind the list is already bound, but it stays hidden and no request is made.
    return std::nullopt;
}

void TabControls::bindList()
{
    tablistbox *list = tmpField;
    // The filter is installed on the viewport, where a scroll area's mouse events arrive.
    list->viewport()->installEventFilter(new DoubleClickHook(this, list));
    connect(list, &tablistbox::Change, this, &TabControls::showSelectionStatus);
    // The filler's count goes to the status field while it fills the list.
    connect(list, &tablistbox::fillerStarted, this, [this](naplnac *filler) {
        // The connection is made for each new filler, so the status field follows whichever filler
        // is running. A null EditField1 skips it.
        if (EditField1)
            connect(filler, &naplnac::countChanged, EditField1, &QTextEdit::setPlainText);
    });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // No parent: closing the tab while the menu is open must not delete the menu.
        QMenu menu;
        if (!constructContextualMenu(&menu))
            return;
        // exec runs a nested event loop in which the tab may be closed; self and tmpField are
        // checked afterwards before the action is run.
        QPointer<TabControls> self = this;
        QAction *chosen = menu.exec(tmpField->viewport()->mapToGlobal(at));
        if (chosen && self && tmpField)
            contextualMenuAction(chosen);
    });
}

void TabControls::setListUp(const QString &kind, const QString &headingText)
{
    tablistbox *list = tmpField;
    list->show();
    list->lbttype = kind;
    // The headings are empty when the translated text does not split into exactly ColumnCount
    // fields.
    list->resultModel()->setHeadings(tabframes::headings(headingText, results::ColumnCount));
    // The size and date columns are right-aligned.
    for (const int column : { results::SizeColumn, results::ChangedColumn, results::CreatedColumn })
        list->setColumnAlignment(column, Qt::AlignRight);
    list->myprogresswheel = ProgressWheel1;
    list->myprogresstext = ProgressText1;
}

QString TabControls::browseKindStep(const QString &tabId, const quillink::RequestFields &fields)
{
    setListUp(QStringLiteral("browse"), windowtexts::windowText(windowtexts::xt_browseheadings));
    PopupMenu1->hide();
    EditField1->show();
    const QString database = m_host->selectedDatabase();
    // zapamatajma is kept on the list for later double clicks, which dvojklikoveAkcie passes to
    // browseTabAction.
    tmpField->zapamatajma = quillink::browseTemplate(fields, database, tabId);
    return quillink::browseFrame(fields, database, tabId);
}

QString TabControls::searchKindStep(
    const QString &tabId, const QString &phrase, const quillink::RequestFields &fields)
{
    setListUp(QStringLiteral("search"), windowtexts::windowText(windowtexts::xt_searchheadings));
    // The popup is hidden in a search tab, so the status field widens by 25 into its space: 0..555
    // becomes 0..580, covering the popup's 557..579.
    layout->setDesignedRect(EditField1, kStatusRect.adjusted(0, 0, 25, 0));
    EditField1->show();
    PopupMenu1->hide();
    const QString spotlight = m_host->spotlightText();
    return quillink::searchFrame(fields, m_host->vybranedbs(), phrase, tabId, spotlight);
}

// The selected row of the list; -1 when none.
int TabControls::selectedRow() const
{
    const QItemSelectionModel *selection = tmpField ? tmpField->selectionModel() : nullptr;
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    // With several rows selected, only the first counts.
    return rows.isEmpty() ? -1 : rows.first().row();
}

// What the actions read of the list's selected row; nullopt when no row is selected.
static std::optional<results::SelectedRow> selectedListRow(const tablistbox *list, int row)
{
    const results::ResultModel *model = list->resultModel();
    // A row of -1 or past the model's end gives nullopt, so the actions get no row.
    if (!model || row < 0 || row >= model->rowCount())
        return std::nullopt;
    return results::selectedRowOf(*model, row);
}

void TabControls::doubleClick(bool optionKey)
{
    switch (tmpField->resultKind()) {
    case results::TabKind::Browse:
        dvojklikoveAkcie(optionKey);
        break;
    case results::TabKind::Search: {
        const std::optional<results::SelectedRow> row = selectedListRow(tmpField, selectedRow());
        // When no row is selected, a null pointer is passed, and searchTabAction decides what that
        // means.
        results::searchTabAction(row ? &*row : nullptr, optionKey);
        break;
    }
    default:
        break;
    }
}

void TabControls::dvojklikoveAkcie(bool optionKey)
{
    // An exception from building or sending the frame becomes a beep and a message, instead of
    // leaving the event filter that called this.
    try {
        const std::optional<results::SelectedRow> row = selectedListRow(tmpField, selectedRow());
        const std::optional<QString> frame
            = results::browseTabAction(row ? &*row : nullptr, optionKey, tmpField->zapamatajma);
        // nullopt means the action needs no request.
        if (!frame)
            return;
        // A step never waits for an unrelated later action to be sent.
        quillink::sendRequest(*frame);
    } catch (const std::exception &) {
        platform::beep();
        platform::message(results::kBrowseFailedText);
    }
}

bool TabControls::constructContextualMenu(QMenu *base)
{
    if (tmpField->resultKind() != results::TabKind::Search)
        return false;
    base->addAction(windowtexts::windowText(windowtexts::xt_showinbrowser));
    return true;
}

bool TabControls::contextualMenuAction(QAction *item)
{
    if (tmpField->resultKind() != results::TabKind::Search || !item)
        return false;
    const int row = selectedRow();
    if (row < 0)
        return false;
    // The chosen action is recognised by comparing its text with the same translated string that
    // constructContextualMenu added.
    if (!platform::textEquals(item->text(), windowtexts::windowText(windowtexts::xt_showinbrowser)))
        return false;
    const QString caption = tmpField->resultModel()->cellText(row, results::NameColumn);
    const QString path = tmpField->resultModel()->cellText(row, results::PathColumn);
    m_host->showInBrowser(caption, path, tmpField);
    // It returns false even after opening the browse tab.
    return false;
}

// The status field: the row count, the parent row's path, or the selected item's disk
// (bold), path and name. Plain text with a bold range: the texts come from the server and
// are never read as markup.
void TabControls::showSelectionStatus()
{
    QTextEdit *field = EditField1;
    const results::ResultModel *model = tmpField ? tmpField->resultModel() : nullptr;
    // Either control may have been deleted with the page, so both are checked through their
    // QPointers.
    if (!field || !model)
        return;
    const std::optional<results::StatusLine> line
        = results::statusLineFor(tmpField->resultKind(), *model, selectedRow());
    // Without a line, the field keeps its previous text.
    if (!line)
        return;
    field->setPlainText(line->text);
    if (line->boldLength > 0) {
        QTextCursor cursor(field->document());
        cursor.setPosition(0);
        // qMin keeps the bold range inside the text: a boldLength of 10 on a 6-character text
        // bolds all 6.
        cursor.setPosition(qMin(line->boldLength, int(line->text.size())), QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
}
