// The main window's databases list: rebuilt from the server's list, its ticks and selection,
// and the browse tab its double click opens.
#include "app/app.h"
#include "mainwindow/databaseslist.h"
#include "mainwindow/mainwind.h"
#include "platform/customtabpanel.h"
#include "platform/text.h"
#include "resources/pictures.h"

#include <QTreeWidget>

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
    const QStringList remembered = databaseslist::rememberedTicks(listedRows(m_datasList));
    const bool hadSelection = !m_datasList->selectedItems().isEmpty();
    const QString selected = selectedDatabase();
    m_datasList->clear();
    const QList<databaseslist::Row> rows
        = databaseslist::rebuild(App()->remdatabases, App()->remdatabasespaths, remembered);
    QTreeWidgetItem *reselect = nullptr;
    for (const databaseslist::Row &row : rows) {
        auto *item = new QTreeWidgetItem(m_datasList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setText(0, row.name);
        item->setData(0, Qt::UserRole, row.id);
        item->setCheckState(1, row.ticked ? Qt::Checked : Qt::Unchecked);
        if (hadSelection && !reselect && platform::textEquals(row.id, selected))
            reselect = item;
    }
    if (reselect)
        m_datasList->setCurrentItem(reselect);
}

QString mainWind::vybranedbs() const
{
    return databaseslist::joinTicked(listedRows(m_datasList));
}

QString mainWind::selectedDatabase() const
{
    const QList<QTreeWidgetItem *> selected = m_datasList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, Qt::UserRole).toString();
}

// A browse tab on the selected database, captioned with its name.
void mainWind::datasList_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = m_datasList->selectedItems();
    const QString caption = selected.isEmpty() ? QString() : selected.first()->text(0);
    // In the SQL mode the tab id carries the field's text.
    if (refusesFrameSeparator(false))
        return;
    m_CustomTabPanelTabs1->appendTab(
        caption, pictures::iconbrowsepic(), true, QStringLiteral("browse"));
}
