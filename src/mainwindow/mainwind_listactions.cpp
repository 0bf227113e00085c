// The main window's handlers of its result lists: the double click and the contextual menu.
#include "link/connection.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "resources/pictures.h"
#include "results/listactions.h"
#include "results/resultmodel.h"
#include "results/statusline.h"
#include "settings/gfs.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QPointer>
#include <optional>

namespace {

// The selected row of a list; -1 when none.
int selectedRow(const tablistbox *list)
{
    const QItemSelectionModel *selection = list->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// What the actions read of the list's selected row; nullopt when no row is selected.
std::optional<results::SelectedRow> selectedListRow(const tablistbox *list)
{
    const results::ResultModel *model = list->resultModel();
    const int row = selectedRow(list);
    if (!model || row < 0 || row >= model->rowCount())
        return std::nullopt;
    return results::selectedRowOf(*model, row);
}

// Hands the list's double clicks, with the Option (Alt) key of the click, to the window.
class DoubleClickHook : public QObject
{
public:
    DoubleClickHook(mainWind *window, tablistbox *list)
        : QObject(list)
        , m_window(window)
        , m_list(list)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_window && m_list) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_window->tmpField_DoubleClick(
                    m_list, mouse->modifiers().testFlag(Qt::AltModifier));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<mainWind> m_window;
    QPointer<tablistbox> m_list;
};

} // namespace

void mainWind::connectListActions(tablistbox *list)
{
    list->viewport()->installEventFilter(new DoubleClickHook(this, list));
    connect(list, &tablistbox::Change, this,
        [this, list = QPointer<tablistbox>(list)] { tmpField_Change(list); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
        [this, list = QPointer<tablistbox>(list)](const QPoint &at) {
            if (!list)
                return;
            // No parent: closing the tab while the menu is open must not delete the menu.
            QMenu menu;
            if (!tmpField_ConstructContextualMenu(list, &menu, at.x(), at.y()))
                return;
            QAction *chosen = menu.exec(list->viewport()->mapToGlobal(at));
            if (chosen && list)
                tmpField_ContextualMenuAction(list, chosen);
        });
}

// The kind comes from the list itself, which belongs to one tab for its whole life; a list
// that is no longer one of this window's tabs does nothing.
static results::TabKind kindOfLiveList(const mainWind *window, tablistbox *list)
{
    if (!list || !window->tabLists().contains(list))
        return results::TabKind::Other;
    return results::tabKindFromText(list->lbttype);
}

void mainWind::tmpField_DoubleClick(tablistbox *list, bool optionKey)
{
    switch (kindOfLiveList(this, list)) {
    case results::TabKind::Browse:
        dvojklikoveAkcie(list, optionKey);
        break;
    case results::TabKind::Search: {
        const std::optional<results::SelectedRow> row = selectedListRow(list);
        results::searchTabAction(row ? &*row : nullptr, optionKey);
        break;
    }
    default:
        break;
    }
}

void mainWind::dvojklikoveAkcie(tablistbox *list, bool optionKey)
{
    try {
        const std::optional<results::SelectedRow> row = selectedListRow(list);
        const std::optional<QString> frame
            = results::browseTabAction(row ? &*row : nullptr, optionKey, list->zapamatajma);
        if (!frame)
            return;
        // A step never waits for an unrelated later action to be sent.
        quillink::sendRequest(*frame);
    } catch (const std::exception &) {
        platform::beep();
        platform::message(results::kBrowseFailedText);
    }
}

bool mainWind::tmpField_ConstructContextualMenu(tablistbox *list, QMenu *base, int, int)
{
    if (kindOfLiveList(this, list) != results::TabKind::Search)
        return false;
    base->addAction(xt_showinbrowser());
    return true;
}

bool mainWind::tmpField_ContextualMenuAction(tablistbox *list, QAction *item)
{
    if (kindOfLiveList(this, list) != results::TabKind::Search || !item)
        return false;
    const int row = selectedRow(list);
    if (row < 0)
        return false;
    if (!platform::textEquals(item->text(), xt_showinbrowser()))
        return false;
    // In the SQL mode the new tab's id carries the field's text.
    if (refusesFrameSeparator(false))
        return false;
    const QString caption = list->resultModel()->cellText(row, results::NameColumn);
    const QString path = list->resultModel()->cellText(row, results::PathColumn);
    CustomTabPanelTabs1->appendTab(
        caption, pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    prenosZoSearch(caption, path, list);
    return false;
}

// The status field of the list's own tab: the row count, the parent row's path, or the
// selected item's disk (bold), path and name. Plain text with a bold range: the texts come
// from the server and are never read as markup.
void mainWind::tmpField_Change(tablistbox *list)
{
    const int position = list ? int(tabLists().indexOf(list)) : -1;
    if (position < 0)
        return;
    QTextEdit *field = EditField1(position + 1);
    const results::ResultModel *model = list->resultModel();
    if (!field || !model)
        return;
    const std::optional<results::StatusLine> line = results::statusLineFor(
        results::tabKindFromText(list->lbttype), *model, selectedRow(list));
    if (!line)
        return;
    field->setPlainText(line->text);
    if (line->boldLength > 0) {
        QTextCursor cursor(field->document());
        cursor.setPosition(0);
        cursor.setPosition(qMin(line->boldLength, int(line->text.size())), QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
}
