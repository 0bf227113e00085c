#pragma once
// What the result filler needs of the list it fills: the view, its result model, the tab's
// kind and the tab's progress display. The list's owner implements it; results/ knows no more
// of the tab than this.
#include "results/resultrow.h"

class QTableView;

namespace results {

class ResultModel;

class ResultList
{
public:
    virtual QTableView *resultView() = 0;
    virtual ResultModel *resultModel() = 0;
    virtual TabKind resultKind() const = 0;
    // Stops and hides the tab's progress wheel and text.
    virtual void hideProgress() = 0;

protected:
    ~ResultList() = default;
};

} // namespace results
