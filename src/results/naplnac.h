#pragma once
// The result filler: turns a result's records into the rows of one tab's list.
//
// The records are read on a worker thread; rows reach the list's model on the GUI thread in
// slices of a few milliseconds, so the window stays responsive while a large result fills.
// One filler per list: a new result for the list stops the running filler first. The filler
// is a child of its list's view, so closing the tab (or its window) stops it. It reports the
// row count by countChanged; the tab's side shows it.
#include "results/resultlist.h"
#include "results/resultrow.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

class QTableView;
class QThread;

class naplnac : public QObject
{
    Q_OBJECT
public:
    // Starts filling `list` from the text between "<records>" and "</records>" of a result
    // message, as the UTF-8 bytes that arrived. Returns at once, with the running filler
    // (nullptr when the list is missing).
    static naplnac *start(results::ResultList *list, const QByteArray &records);
    // The filler at work on a list's view, if any.
    static naplnac *running(const QTableView *view);

    ~naplnac() override;

    // Stops reading records; rows already shown stay. Safe to call more than once.
    void stop();
    bool isDone() const { return m_done; }

    QPointer<QTableView> thattablistbox; // the list's view
    QByteArray dataforme;

signals:
    // The row count as written to the tab's status field: "<count> records".
    void countChanged(const QString &text);
    // Every row is in the list (or the filler was stopped).
    void finished();

private:
    struct Shared;
    explicit naplnac(results::ResultList *list, const QByteArray &records);
    void run();
    Q_INVOKABLE void drain();
    void finish();
    void showCount();

    results::ResultList *m_list; // lives as long as the view, the filler's parent
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr;
    QPointer<results::ResultModel> m_model;
    results::TabKind m_kind = results::TabKind::Other;
    std::vector<results::ResultRow> m_inbox; // taken from the worker, not yet in the model
    size_t m_inboxAt = 0;
    bool m_done = false;
    bool m_drainPosted = false;
    QTimer m_pump;
};
