#pragma once
// Row ordering of the result lists.
#include "results/resultrow.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

class QCollator;

namespace results {

// What the pair comparison reads of one row for one column.
struct CompareRowInput
{
    QString cell0; // the parent row reads "..:<--" here
    QString cell; // the cell text in the sorted column
    QString tag; // the cell tag in the sorted column
};

// The answer of the list's row-comparison hook for row 1 against row 2 in `column`:
// nullopt when the hook leaves the pair to the list's own text order, else the result
// (1: row 1 after row 2 in an ascending sort, -1: before; `resultIn` when a browse tab's
// numeric column finds the values equal). Equal values and texts answer -1 both ways, so
// this is not an ordering by itself; ResultModel::sort orders strictly by the same rules.
std::optional<int> compareRows(TabKind kind, int column, bool ascending,
    const CompareRowInput &row1, const CompareRowInput &row2, int resultIn,
    const QCollator &collator);

// A collator for the list's text order: the system's, letter case ignored.
QCollator textCollator(const QLocale &locale = QLocale());

// The collation rank of each text (UTF-8): texts that collate equal get equal ranks, in
// the order in which textCollator(locale) compares them (an empty text first).
std::vector<quint32> collationRanks(
    const std::vector<QByteArrayView> &texts, const QLocale &locale = QLocale());

// The same ranks through QCollator's own sort keys: the way taken when ICU has no collator
// for the locale.
std::vector<quint32> collatorRanks(
    const std::vector<QByteArrayView> &texts, const QLocale &locale = QLocale());

} // namespace results
