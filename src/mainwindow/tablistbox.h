#pragma once
// The result list of one tab together with that tab's state. The list shows its own result
// model from the start; the result filler fills it.
#include "results/resultlist.h"
#include "results/resultmodel.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTableView>

class QLabel;
class naplnac;
namespace platform {
class ProgressWheel;
}

class tablistbox : public QTableView, public results::ResultList
{
    Q_OBJECT
public:
    explicit tablistbox(QWidget *parent = nullptr);

    QString w_un_id; // the tab id, echoed by the server in its result
    QString lbttype; // "search" or "browse"
    QString zapamatajma; // a browse tab's request template
    QPointer<platform::ProgressWheel> myprogresswheel; // this tab's wheel
    QPointer<QLabel> myprogresstext; // this tab's progress text

    // Stops and hides this tab's wheel and progress text.
    void hideProgress() override;

    QTableView *resultView() override { return this; }
    results::ResultModel *resultModel() override { return m_model; }
    const results::ResultModel *resultModel() const { return m_model; }
    results::TabKind resultKind() const override { return results::tabKindFromText(lbttype); }

    // Starts the filler on a result's records and announces it by fillerStarted.
    naplnac *showResult(const QByteArray &records);

    // The designed alignment of a column's cells (left unless set).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

signals:
    // The selected row changed (also when the rows are replaced).
    void Change();
    // A filler started on this list; the tab shows its count.
    void fillerStarted(naplnac *filler);

protected:
    void selectionChanged(
        const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    results::ResultModel *m_model;
    Qt::Alignment m_alignment[results::ColumnCount];
};
