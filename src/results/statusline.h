#pragma once
// The text of a tab's status field for the list's selection: plain text and the length of
// its bold head (never markup: the texts come from the server).
#include "results/resultrow.h"
#include "results/selectedrow.h"

#include <QString>
#include <optional>

namespace results {

class ResultModel;

struct StatusLine
{
    QString text;
    int boldLength = 0; // characters from the start shown in bold; 0: none

    bool operator==(const StatusLine &) const = default;
};

// The status text of a list of `rowCount` rows with `selected` (nullptr: nothing selected);
// nullopt for a kind other than search or browse (the field is left as it is).
std::optional<StatusLine> statusLine(TabKind kind, int rowCount, const SelectedRow *selected);

// The same for a list shown through a result model; selectedRow -1 when none.
std::optional<StatusLine> statusLineFor(TabKind kind, const ResultModel &model, int selectedRow);

} // namespace results
