#pragma once
// What a double click on a result row asks of the server: the query field of a browse step,
// from which quillink::browseStepFrame builds the request. Pure functions of the row's texts.
#include "results/resultrow.h"
#include "results/selectedrow.h"

#include <QString>
#include <optional>

namespace results {

// The item's name: its full name, or the display name when that is blank.
QString itemName(const SelectedRow &row);
// Where the item would lie on this computer: the Path text followed by the item's name.
QString localPath(const SelectedRow &row);

// The query field of the browse step that the row's picture leads to: up (the parent row),
// into a disk, into a folder; nullopt for any other row. A value that holds the frame
// separator would shift the request's fields: that is a platform::Failure.
std::optional<QString> browseQuery(const SelectedRow &row);

} // namespace results
