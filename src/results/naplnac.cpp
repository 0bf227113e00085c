#include "results/naplnac.h"

#include "platform/bytetext.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "results/resultpainting.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QMutex>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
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

// Reads the records of the later parts of a large text on threads of their own. The text is
// cut into parts of a few megabytes; a part begins at a record found from its cut and takes
// the records that begin before the next part. Where the record after its last one begins
// is noted, so the reader before it can check that the two are in step (a part could begin
// at "<record " inside a value). Parts are small, so the GUI thread takes each in one short
// step; a few threads read them in order, ahead of the reader that hands them over.
class ReadAhead
{
public:
    static constexpr qsizetype kMinBytes = qsizetype(8) * 1024 * 1024;
    static constexpr qsizetype kPartBytes = qsizetype(2) * 1024 * 1024;

    ReadAhead(QByteArrayView text, TabKind kind, const std::atomic<bool> &stopAll)
        : m_text(text)
        , m_kind(kind)
        , m_stopAll(stopAll)
    {
        if (text.size() < kMinBytes)
            return;
        qsizetype last = 0;
        for (qsizetype cut = kPartBytes; cut < text.size(); cut += kPartBytes) {
            const auto item = nextRecordItem(text, cut);
            if (!item)
                break;
            if (item->begin <= last)
                continue;
            last = item->begin;
            auto part = std::make_unique<Part>();
            part->begin = item->begin;
            m_parts.push_back(std::move(part));
        }
        const int threads = qBound(1, QThread::idealThreadCount(), 4);
        for (int t = 0; t < threads && !m_parts.empty(); ++t)
            m_threads.emplace_back([this] { work(); });
    }
    ~ReadAhead() { stop(); }

    // Part 0 is the caller's own; parts 1 to partCount() - 1 are read ahead.
    int partCount() const { return int(m_parts.size()) + 1; }
    qsizetype partBegin(int k) const { return m_parts[size_t(k - 1)]->begin; }

    // The rows of part k, once it is read; next: where the record after them begins (-1:
    // the text ended).
    std::vector<ResultRow> take(int k, qsizetype *next)
    {
        Part &part = *m_parts[size_t(k - 1)];
        std::unique_lock lock(m_mutex);
        while (
            !m_readable.wait_for(lock, std::chrono::milliseconds(20), [&] { return part.done; })) {
            if (stopped()) { // the filler stops: no thread reads this part any more
                *next = -1;
                return {};
            }
        }
        lock.unlock();
        if (part.failed)
            throw std::runtime_error("naplnac: a part of the records could not be read");
        *next = part.next;
        return std::move(part.rows);
    }

    // Every part still reading stops; rows not taken are dropped.
    void stop()
    {
        m_stop.store(true);
        for (std::thread &thread : m_threads) {
            if (thread.joinable())
                thread.join();
        }
        m_threads.clear();
    }

private:
    struct Part
    {
        qsizetype begin = 0;
        qsizetype next = -1;
        bool failed = false;
        bool done = false; // under m_mutex
        std::vector<ResultRow> rows;
    };

    void work()
    {
        for (;;) {
            const size_t k = m_nextPart.fetch_add(1);
            if (k >= m_parts.size() || stopped())
                return;
            Part &part = *m_parts[k];
            read(part, k + 1 < m_parts.size() ? m_parts[k + 1]->begin : -1);
            std::lock_guard lock(m_mutex);
            part.done = true;
            m_readable.notify_all();
        }
    }

    bool stopped() const
    {
        return m_stop.load(std::memory_order_relaxed) || m_stopAll.load(std::memory_order_relaxed);
    }

    void read(Part &part, qsizetype limit)
    {
        try {
            part.next = readRows(
                m_text, m_kind, part.begin, limit,
                [&](ResultRow &&row) { part.rows.push_back(row); }, [this] { return stopped(); });
        } catch (const std::exception &) {
            part.failed = true;
        }
    }

    QByteArrayView m_text;
    TabKind m_kind;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::vector<std::thread> m_threads;
    std::atomic<size_t> m_nextPart { 0 };
    std::mutex m_mutex;
    std::condition_variable m_readable;
    std::atomic<bool> m_stop { false };
    const std::atomic<bool> &m_stopAll;
};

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

naplnac::naplnac(ResultList *list, const QByteArray &records)
    : QObject(list->resultView())
    , thattablistbox(list->resultView())
    , dataforme(records)
    , m_list(list)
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

naplnac *naplnac::running(const QTableView *view)
{
    if (!view)
        return nullptr;
    for (QObject *child : view->children()) {
        if (auto *filler = qobject_cast<naplnac *>(child))
            return filler;
    }
    return nullptr;
}

naplnac *naplnac::start(ResultList *list, const QByteArray &records)
{
    if (!list || !list->resultView() || !list->resultModel())
        return nullptr;
    // One filler per list: the one at work stops before the list is cleared.
    while (naplnac *previous = running(list->resultView()))
        delete previous;

    auto *filler = new naplnac(list, records);
    filler->run();
    return filler;
}

void naplnac::run()
{
    const bool blank = platform::isBlankBytes(dataforme);
    // A text that is not blank but holds no record still clears the list (and a browse list
    // gets its parent row); only a blank text is the empty result.
    m_list->hideProgress();
    thattablistbox->setEnabled(true);
    m_kind = m_list->resultKind();
    m_model = m_list->resultModel();
    // The list shows results from its first one on: the headings of its kind when it has
    // none, sorting by a click on a heading, and the result painting.
    if (m_model->headings().join(QString()).isEmpty())
        m_model->setHeadings(headingsText(m_kind).split(u';'));
    if (!thattablistbox->isSortingEnabled())
        thattablistbox->setSortingEnabled(true);
    installResultPainting(thattablistbox);
    // The new rows come unsorted: no heading shows a sort order.
    thattablistbox->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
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

            if (auto parent = parentRowOf(text, kind)) {
                QMutexLocker lock(&shared->mutex);
                shared->parentRow = true;
                shared->parentPath = parent->path;
                shared->parentDiskId = parent->diskId;
            }

            // Later parts of a large text are read ahead on threads of their own; the rows of
            // the first part go out as they come, those of each later part after it.
            ReadAhead ahead(text, kind, shared->stop);
            // Each row goes into the batch; a batch goes out when it is full, or after a
            // couple of milliseconds.
            auto take = [&](ResultRow &&row) {
                batch.push_back(row);
                if (qsizetype(batch.size()) >= std::min(flushAt, kRowsPerBatch)
                    || ((batch.size() & 63) == 0 && sinceFlush.nsecsElapsed() > 2'000'000)) {
                    flush(false);
                    flushAt = kRowsPerBatch;
                }
            };
            auto stopped = [&] { return shared->stop.load(std::memory_order_relaxed); };
            // The first part is read here, up to where the second begins.
            qsizetype next = readRows(
                text, kind, 0, ahead.partCount() > 1 ? ahead.partBegin(1) : -1, take, stopped);
            if (next >= 0 && next == ahead.partBegin(1)) {
                // The records read here end where the part begins: it holds exactly the rows
                // that follow, and so on while each part ends where the next begins.
                flush(false);
                int part = 1;
                do {
                    batch = ahead.take(part, &next);
                    flush(false);
                    ++part;
                } while (part < ahead.partCount() && next == ahead.partBegin(part));
            }
            // Out of step (a part began inside a value), or a part ended out of step with
            // the next: the rest is read here.
            ahead.stop();
            if (next >= 0)
                readRows(text, kind, next, -1, take, stopped);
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
    emit countChanged(QString::number(m_model->rowCount()) + QStringLiteral(" records"));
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
