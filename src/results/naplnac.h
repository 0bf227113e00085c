#pragma once
// The result filler: turns a result's records into the rows of one tab's list.
//
// The records are read on a worker thread; rows reach the list's model on the GUI thread in
// slices of a few milliseconds, so the window stays responsive while a large result fills.
// One filler per list: a new result for the list stops the running filler first. The filler
// is a child of its list, so closing the tab (or its window) stops it.
#include "results/resultrow.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

class QThread;
class mainWind;
class tablistbox;

namespace results {
class ResultModel;
}

class naplnac : public QObject
{
    Q_OBJECT
public:
    // Starts filling `list` (a tab of `window`) from the text between "<records>" and
    // "</records>" of a result message, as the UTF-8 bytes that arrived. Returns at once,
    // with the running filler (nullptr when the list or window is missing).
    static naplnac *start(mainWind *window, tablistbox *list, const QByteArray &records);
    // The filler at work on a list, if any.
    static naplnac *running(const tablistbox *list);

    ~naplnac() override;

    // Stops reading records; rows already shown stay. Safe to call more than once.
    void stop();
    bool isDone() const { return m_done; }

    QPointer<tablistbox> thattablistbox;
    QPointer<mainWind> thatwindow;
    QByteArray dataforme;
    QString myttype;
    bool disklisting = false;

signals:
    // The row count as written to the tab's status field: "<count> records".
    void countChanged(const QString &text);
    // Every row is in the list (or the filler was stopped).
    void finished();

private:
    struct Shared;
    explicit naplnac(tablistbox *list, mainWind *window, const QByteArray &records);
    void run();
    Q_INVOKABLE void drain();
    void finish();
    void showCount();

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

namespace results {

// The list's result model: the one it shows, or a new one set on it (with the headings of
// its kind, the view settings of a result list and the cell painting).
ResultModel *resultModelOf(tablistbox *list);

} // namespace results
