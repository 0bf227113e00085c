#pragma once
// The result list of one tab together with that tab's state.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

class QLabel;
class QStandardItemModel;
namespace platform {
class ProgressWheel;
}

class tablistbox : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kColumnCount = 9;

    explicit tablistbox(QWidget *parent = nullptr);

    QString w_un_id; // the tab id, echoed by the server in its result
    QString lbttype; // "search" or "browse"
    QString zapamatajma; // a browse tab's request template
    QPointer<platform::ProgressWheel> myprogresswheel; // this tab's wheel
    QPointer<QLabel> myprogresstext; // this tab's progress text

    // Stops and hides this tab's wheel and progress text.
    void hideProgress();

    // Column headings; fewer texts than columns leave the rest empty.
    void setHeadings(const QStringList &headings);
    QString heading(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // The rows, one text per column, aligned as their columns.
    int rowCount() const;
    void addRow(const QStringList &cells);
    void deleteAllRows();
    QString cell(int row, int column) const;

signals:
    // The selected row changed (also when the rows are replaced).
    void Change();

protected:
    void selectionChanged(
        const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    QStandardItemModel *m_rows;
    Qt::Alignment m_alignment[kColumnCount];
};
