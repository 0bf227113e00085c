#include "results/naplnac.h"

#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "platform/progresswheel.h"
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "results/resultpainting.h"
#include "settings/textfunctions.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <deque>
#include <exception>
#include <vector>

using namespace results;

namespace {

// How long one slice of rows may hold the GUI thread.
constexpr qint64 kSliceNanoseconds = 4'000'000;
// Rows the worker hands over at once, at most (the first few go sooner).
constexpr qsizetype kRowsPerBatch = 8192;
// A small result shows its count growing record by record.
constexpr int kRowsOneByOne = 32;

QString headingsText(TabKind kind)
{
    const QString fallback
        = QStringLiteral("Name; ; ;Size;Changed;Created;MacType;MacCreator;Path");
    return kind == TabKind::Browse ? platform::loc("mainWind.xt_browseheadings", fallback)
                                   : platform::loc("mainWind.xt_searchheadings", fallback);
}

bool isBlankText(const QByteArray &text)
{
    for (char c : text) {
        if (!(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'))
            return false;
    }
    return true;
}

} // namespace

// What the worker hands to the GUI thread.
struct naplnac::Shared
{
    QMutex mutex;
    std::deque<std::vector<ResultRow>> batches; // parsed, not yet taken
    bool parentRow = false; // a parent row is to go first
    QString parentPath;
    Span parentDiskId;
    bool done = false;
    bool failed = false;
    std::atomic<bool> stop { false };
    std::atomic<bool> notified { false };
};

namespace results {

ResultModel *resultModelOf(tablistbox *list)
{
    if (auto *model = qobject_cast<ResultModel *>(list->model()))
        return model;
    auto *model = new ResultModel(list);
    QStringList headings;
    if (QAbstractItemModel *old = list->model()) {
        for (int c = 0; c < kColumnCount; ++c)
            headings << old->headerData(c, Qt::Horizontal).toString();
    }
    if (headings.join(QString()).isEmpty())
        headings = headingsText(tabKindFromText(list->lbttype)).split(u';');
    model->setHeadings(headings);
    list->setModel(model);
    list->setSortingEnabled(true);
    installResultPainting(list);
    return model;
}

} // namespace results

naplnac::naplnac(tablistbox *list, mainWind *window, const QByteArray &records)
    : QObject(list)
    , thattablistbox(list)
    , thatwindow(window)
    , dataforme(records)
    , m_shared(std::make_shared<Shared>())
{
    setObjectName(QStringLiteral("naplnac"));
    // The next slice runs as a timer, so the event loop's own timers and input get their
    // turn between slices.
    m_pump.setSingleShot(true);
    m_pump.setInterval(0);
    connect(&m_pump, &QTimer::timeout, this, &naplnac::drain);
}

naplnac::~naplnac()
{
    stop();
}

naplnac *naplnac::running(const tablistbox *list)
{
    if (!list)
        return nullptr;
    for (QObject *child : list->children()) {
        if (auto *filler = qobject_cast<naplnac *>(child))
            return filler;
    }
    return nullptr;
}

naplnac *naplnac::start(mainWind *window, tablistbox *list, const QByteArray &records)
{
    if (!window || !list)
        return nullptr;
    // One filler per list: the one at work stops before the list is cleared.
    while (naplnac *previous = running(list))
        delete previous;

    auto *filler = new naplnac(list, window, records);
    filler->run();
    return filler;
}

void naplnac::run()
{
    const bool blank = isBlankText(dataforme);
    // A text that is not blank but holds no record still clears the list (and a browse list
    // gets its parent row); only a blank text is the empty result.
    thattablistbox->hideProgress();
    thattablistbox->setEnabled(true);
    m_model = resultModelOf(thattablistbox);
    // The new rows come unsorted: no heading shows a sort order.
    thattablistbox->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    myttype = thattablistbox->lbttype;
    m_kind = tabKindFromText(myttype);
    m_model->startResult(blank ? QByteArray() : dataforme, m_kind);
    if (blank) {
        m_model->appendNoResultsRow();
        finish();
        return;
    }

    std::shared_ptr<Shared> shared = m_shared;
    const QByteArray text = dataforme;
    const TabKind kind = m_kind;
    m_thread = QThread::create([shared, text, kind, this] {
        try {
            QElapsedTimer sinceFlush;
            sinceFlush.start();
            std::vector<ResultRow> batch;
            qsizetype flushAt = 16; // the first rows go out at once
            auto flush = [&](bool last) {
                QMutexLocker lock(&shared->mutex);
                if (!batch.empty())
                    shared->batches.push_back(std::move(batch));
                batch = {};
                batch.reserve(size_t(kRowsPerBatch));
                shared->done = last;
                lock.unlock();
                if (!shared->notified.exchange(true))
                    QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
                sinceFlush.restart();
            };

            if (kind == TabKind::Browse && !isDiskListing(text)) {
                // The parent row of a folder listing: the path above the first record's folder
                // and its disk.
                QString parentPath;
                Span diskId;
                if (const auto first = nextRecordItem(text, 0)) {
                    const Span ppath = first->present[Ppath] ? first->values[Ppath] : Span();
                    const Span disk = first->present[Disk] ? first->values[Disk] : Span();
                    parentPath = gfs::getParrentPath(
                        spanText(text, ppath), spanText(text, diskPart(text, disk, 2)));
                    diskId = diskPart(text, disk, 1);
                }
                QMutexLocker lock(&shared->mutex);
                shared->parentRow = true;
                shared->parentPath = parentPath;
                shared->parentDiskId = diskId;
            }

            qsizetype from = 0;
            while (!shared->stop.load(std::memory_order_relaxed)) {
                const auto item = nextRecordItem(text, from);
                if (!item)
                    break;
                from = item->end;
                if (!item->hasQuote)
                    continue;
                if (auto row = rowFromItem(text, *item, kind))
                    batch.push_back(*row);
                if (qsizetype(batch.size()) >= std::min(flushAt, kRowsPerBatch)
                    || ((batch.size() & 63) == 0 && sinceFlush.nsecsElapsed() > 2'000'000)) {
                    flush(false);
                    flushAt = kRowsPerBatch;
                }
            }
            flush(true);
        } catch (const std::exception &) {
            QMutexLocker lock(&shared->mutex);
            shared->failed = true;
            shared->done = true;
            lock.unlock();
            if (!shared->notified.exchange(true))
                QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
        }
    });
    m_thread->setObjectName(QStringLiteral("naplnac"));
    m_thread->start();
}

void naplnac::stop()
{
    m_shared->stop.store(true);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void naplnac::drain()
{
    m_drainPosted = false;
    if (m_done)
        return;
    if (!m_model || !thattablistbox) {
        stop();
        finish();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    Shared &shared = *m_shared;
    shared.notified.store(false);

    QMutexLocker lock(&shared.mutex);
    if (shared.parentRow) {
        shared.parentRow = false;
        const QString path = shared.parentPath;
        const Span diskId = shared.parentDiskId;
        lock.unlock();
        m_model->appendParentRow(path, diskId);
        lock.relock();
    }
    lock.unlock();

    // Rows taken from the worker but not yet in the model stay in the inbox between slices.
    bool added = false;
    while (slice.nsecsElapsed() < kSliceNanoseconds) {
        if (m_inboxAt == m_inbox.size()) {
            QMutexLocker take(&shared.mutex);
            if (shared.batches.empty())
                break;
            m_inbox = std::move(shared.batches.front());
            shared.batches.pop_front();
            m_inboxAt = 0;
        }
        // The first rows go in one by one, each with its count; then whole blocks, taken
        // over as the worker made them.
        if (m_model->rowCount() < kRowsOneByOne) {
            m_model->appendRows(m_inbox.data() + m_inboxAt, 1);
            ++m_inboxAt;
            showCount();
        } else if (m_inboxAt == 0) {
            m_model->appendRows(std::move(m_inbox));
            m_inbox.clear();
            added = true;
        } else {
            m_model->appendRows(m_inbox.data() + m_inboxAt, qsizetype(m_inbox.size() - m_inboxAt));
            m_inboxAt = m_inbox.size();
            added = true;
        }
    }
    if (added)
        showCount();

    QMutexLocker state(&shared.mutex);
    const bool waiting = m_inboxAt < m_inbox.size() || !shared.batches.empty();
    const bool workerDone = shared.done;
    const bool failed = shared.failed;
    state.unlock();
    if (waiting) {
        // More rows: let the event loop run, then go on.
        m_drainPosted = true;
        m_pump.start();
        return;
    }
    if (workerDone) {
        if (failed) {
            platform::beep();
            platform::messageLater(QStringLiteral("quillariumclient.imputmachine"));
        }
        finish();
    }
}

void naplnac::showCount()
{
    const QString text = QString::number(m_model->rowCount()) + QStringLiteral(" records");
    // The tab's status field, found by its list (tabs before it may have closed).
    for (int n = 1; thatwindow && thatwindow->tabControls(n); ++n) {
        if (thatwindow->tmpField(n) == thattablistbox) {
            if (QTextEdit *status = thatwindow->EditField1(n))
                status->setPlainText(text);
            break;
        }
    }
    emit countChanged(text);
}

void naplnac::finish()
{

    if (m_done)
        return;
    m_done = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    std::vector<ResultRow>().swap(m_inbox);
    m_inboxAt = 0;
    emit finished();
    deleteLater();
}
