#pragma once
// What a double click on a result list does with the selected row: local files are opened or
// shown through platform::localFiles(), problems reported through platform::notifier(), and a
// browse step is answered with the request to queue.
#include "results/browseactions.h"

#include <QString>
#include <optional>

namespace results {

// Search tab: opens the row's local file, or with the Option key shows the folder that holds
// it (the item itself when it is a folder). No row: a beep.
void searchTabAction(const SelectedRow *selected, bool optionKey);

// Browse tab: with the Option key shows the item's folder; on a file row opens the local
// file; on the parent, a disk or a folder row returns the browse step's request made from the
// template. nullopt when no request is to be made. A failure is passed on.
std::optional<QString> browseTabAction(
    const SelectedRow *selected, bool optionKey, const QString &requestTemplate);

// The action of the tab's kind; a kind other than search or browse does nothing.
std::optional<QString> doubleClickAction(
    TabKind kind, const SelectedRow *selected, bool optionKey, const QString &requestTemplate);

// The reports of the two actions.
inline const QString kRevealFailedText = QStringLiteral("The AppleEvent could not be sent.");
inline const QString kBrowseFailedText = QStringLiteral("listWin.resultsList.doubleclick");

} // namespace results
