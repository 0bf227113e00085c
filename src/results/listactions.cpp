/*
 * Carries out a double click on a result row. A search tab opens or reveals the matching local
 * item. A browse tab reveals or opens local items, or returns a request that browseQuery and
 * quillink::browseStepFrame build for the caller to queue.
 */
#include "results/listactions.h"

#include "link/frames.h"
#include "platform/localfiles.h"
#include "platform/notifier.h"

namespace results {

void searchTabAction(const SelectedRow *selected, bool optionKey)
{
    if (!selected) {
        platform::beep();
        return;
    }
    platform::LocalFiles &files = platform::localFiles();
    const platform::LocalItem item = files.item(localPath(*selected));
    if (optionKey) {
        // With Option, a missing item does nothing; a failed reveal beeps and shows the report.
        if (item.found && item.exists && !files.reveal(item.shownFolder())) {
            platform::beep();
            platform::message(kRevealFailedText);
        }
        return;
    }
    if (!item.found || !item.exists) {
        platform::beep();
        return;
    }
    // A folder is neither opened nor beeped at; only a file that fails to open beeps.
    if (!item.folder && !files.open(item.path))
        platform::beep();
}

std::optional<QString> browseTabAction(
    const SelectedRow *selected, bool optionKey, const QString &requestTemplate)
{
    // No row: no request and, unlike the search tab, no beep.
    if (!selected)
        return std::nullopt;
    platform::LocalFiles &files = platform::localFiles();
    if (optionKey) {
        const platform::LocalItem item = files.item(localPath(*selected));
        // An item not found beeps; one found but not existing does nothing.
        if (!item.found)
            platform::beep();
        else if (item.exists && !files.reveal(item.shownFolder()))
            platform::beep();
        return std::nullopt;
    }
    if (selected->picture == RowPicture::File) {
        const platform::LocalItem item = files.item(localPath(*selected));
        if (item.found && item.exists && !files.open(item.path))
            platform::beep();
        return std::nullopt;
    }
    // A platform::Failure from browseQuery is not caught here and reaches the caller.
    const std::optional<QString> query = browseQuery(*selected);
    if (!query)
        return std::nullopt;
    return quillink::browseStepFrame(requestTemplate, *query);
}

std::optional<QString> doubleClickAction(
    TabKind kind, const SelectedRow *selected, bool optionKey, const QString &requestTemplate)
{
    switch (kind) {
    case TabKind::Search:
        searchTabAction(selected, optionKey);
        return std::nullopt;
    case TabKind::Browse:
        return browseTabAction(selected, optionKey, requestTemplate);
    default:
        return std::nullopt;
    }
}

} // namespace results
