// Result lists at scale: synthetic results of 100,000 and 1,000,000 records through the real
// record parser, result model, filler and view (offscreen), against what a typical Qt
// program would do with the same rows: a QStandardItemModel fill and a QSortFilterProxyModel
// sort. Prints the figures and our time as a fraction of theirs.
//
// Usage: bench_results [records...]   (default: 100000 1000000)
#include "gapwatch.h"
#include "mainwindow/tablistbox.h"
#include "results/naplnac.h"
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "results/rowordering.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <cstdio>

using namespace results;

namespace {

const char *const kMarks[] = { ":", "\\", "/", "asl****::/::****" };

// About 300 bytes a record, every platform, some blank values.
QByteArray makeRecords(int count)
{
    QByteArray text;
    text.reserve(qsizetype(count) * 310);
    for (int i = 0; i < count; ++i) {
        const char *mark = kMarks[i % 4];
        const QByteArray n = QByteArray::number(i);
        const QByteArray k = QByteArray::number((i * 7919) % 1000003);
        text += "<record ppath=\"Backup HD:Projects:Folder " + QByteArray::number(i % 997)
            + ":\" name=\"Document " + k + " final version.txt\" itype=\""
            + QByteArray::number(i % 3) + "\" disk=\"" + QByteArray::number(i % 5) + "::/::" + mark
            + "::/::500000000000::/::3600000000::/::Backup HD::/::hd::/::Backup HD (catalogued)\" "
              "size=\""
            + (i % 17 == 0 ? QByteArray() : QByteArray::number((i * 104729) % 50000000))
            + "\" dcr=\"" + QByteArray::number(3600000000LL + i * 37) + "\" dmd=\""
            + (i % 13 == 0 ? QByteArray(" ") : QByteArray::number(3600000000LL + i * 53))
            + "\" vis=\"" + QByteArray::number(i % 2) + "\" mt=\""
            + (i % 11 == 0 ? QByteArray() : QByteArray("TEXT")) + "\" mc=\"ttxt\" />\n";
        Q_UNUSED(n);
    }
    return text;
}

qint64 residentKB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * 4 : 0;
}

void configure(QTableView &view)
{
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(20);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = { 150, 25, 25, 100, 150, 150, 60, 60, 500 };
    for (int c = 0; c < 9; ++c)
        view.setColumnWidth(c, widths[c]);
    view.resize(1000, 700);
    view.show();
}

// Watches the GUI thread while something runs: the longest gap between 1 ms ticks, the
// first paint of the view with rows, and the peak resident memory.
struct Watch : QObject
{
    QElapsedTimer clock;
    GapWatch gaps { clock };
    qint64 firstShown = -1, peakKB = 0;
    int ticks = 0;
    QTableView *view = nullptr;

    explicit Watch(QTableView *v)
        : view(v)
    {
        gaps.onTick = [this] {
            if (++ticks % 8 == 0)
                peakKB = std::max(peakKB, residentKB());
        };
        if (view)
            view->viewport()->installEventFilter(this);
    }
    void start()
    {
        clock.start();
        gaps.start();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && firstShown < 0 && view->model()
            && view->model()->rowCount() > 0)
            firstShown = clock.nsecsElapsed();
        return false;
    }
};

double ms(qint64 ns)
{
    return ns / 1e6;
}

void run(int count)
{
    std::printf("\n== %d records\n", count);
    const QByteArray text = makeRecords(count);
    std::printf("message: %.1f MB (%.0f bytes a record)\n", text.size() / 1048576.0,
        double(text.size()) / count);

    // Parsing alone, one thread.
    {
        QElapsedTimer t;
        t.start();
        const int rows = int(rowsFromRecords(text, TabKind::Search).size());
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("parse:            %8.0f ms  %.2f M records/s (%d rows)\n", s * 1000,
            rows / s / 1e6, rows);
    }

    // The event loop's own jitter on this machine, idle, as a reference for the stall figure.
    {
        Watch idle(nullptr);
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        idle.start();
        loop.exec();
        std::printf("idle event loop:  longest gap of a 1 ms timer over 500 ms: %.1f ms\n",
            ms(idle.gaps.longest));
    }

    // Our fill: filler, model and view.
    double ourFill = 0;
    tablistbox list;
    list.lbttype = QStringLiteral("search");
    configure(list);
    QCoreApplication::processEvents();
    {
        Watch watch(&list);
        const qint64 before = residentKB();
        watch.peakKB = before;
        QEventLoop loop;
        watch.start();
        naplnac *filler = naplnac::start(&list, text);
        QObject::connect(filler, &naplnac::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 all = watch.clock.nsecsElapsed();
        watch.gaps.stop();
        watch.peakKB = std::max(watch.peakKB, residentKB());
        ourFill = ms(all);
        std::printf("fill (ours):      %8.0f ms to all %d rows; first rows shown after %.1f ms; "
                    "longest GUI stall %.1f ms (ending at %.1f ms)\n",
            ourFill, list.model()->rowCount(), ms(watch.firstShown), ms(watch.gaps.longest),
            ms(watch.gaps.longestEnd));
        std::printf("memory (ours):    %8.1f MB per 100,000 rows beyond the message (peak)\n",
            (watch.peakKB - before) / 1024.0 / (count / 100000.0));
    }
    ResultModel *model = list.resultModel();
    {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 5; ++i)
            list.viewport()->repaint();
        std::printf("one paint of the list: %.1f ms\n", ms(t.nsecsElapsed()) / 5);
    }

    auto timeSort = [&](QTableView &view, int column) {
        QElapsedTimer t;
        t.start();
        view.sortByColumn(column, Qt::AscendingOrder);
        return ms(t.nsecsElapsed());
    };
    list.setSortingEnabled(true);
    const double ourNumeric = timeSort(list, 3);
    const double ourText = timeSort(list, 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    timeSort(list, 3); // rows out of name order again
    const double ourTextUs = timeSort(list, 0);
    QLocale::setDefault(QLocale::system());
    std::printf("sort (ours):      %8.0f ms size column, %.0f ms name column (C), %.0f ms name "
                "column (en_US collation)\n",
        ourNumeric, ourText, ourTextUs);
    {
        // The collation ranks of the names alone: ICU's keys, as the sort makes them, against
        // QCollator's keys (the way taken when ICU has no collator for the locale). Best of
        // three, with the slowest, since the machine may be shared.
        std::vector<QByteArray> names;
        names.reserve(size_t(model->rowCount()));
        for (int r = 0; r < model->rowCount(); ++r)
            names.push_back(model->cellText(r, NameColumn).toUtf8());
        const std::vector<QByteArrayView> views(names.begin(), names.end());
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        auto best = [&](auto ranks) {
            double low = 1e300, high = 0;
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer t;
                t.start();
                ranks(views, us);
                const double took = ms(t.nsecsElapsed());
                low = std::min(low, took);
                high = std::max(high, took);
            }
            return std::pair(low, high);
        };
        const auto icu = best(collationRanks);
        const auto qt = best(collatorRanks);
        std::printf("name ranks (en_US): %6.0f ms with ICU keys (slowest %.0f), %.0f ms with "
                    "QCollator keys (slowest %.0f)\n",
            icu.first, icu.second, qt.first, qt.second);
    }
    if (qEnvironmentVariableIsSet("BENCH_OURS_ONLY"))
        return;

    // The baseline: the same rows as QStandardItems, appended to a model shown in a view.
    QStandardItemModel items(0, 9);
    QTableView baseView;
    configure(baseView);
    baseView.setModel(&items);
    QCoreApplication::processEvents();
    double theirFill = 0;
    {
        Watch watch(&baseView);
        // Texts of the cells made by our parser and model beforehand; the baseline's time is
        // that of building the items alone.
        ResultModel source;
        source.startResult(text, TabKind::Search);
        source.appendRows(rowsFromRecords(text, TabKind::Search));
        const qint64 before = residentKB();
        watch.start();
        for (int r = 0; r < source.rowCount(); ++r) {
            QList<QStandardItem *> cells;
            for (int c = 0; c < 9; ++c) {
                auto *cell = new QStandardItem(source.cellText(r, c));
                cell->setData(source.cellTag(r, c), Qt::UserRole + 1);
                cells << cell;
            }
            cells[3]->setData(source.row(r).sizeValue, Qt::UserRole + 2);
            items.appendRow(cells);
        }
        QCoreApplication::processEvents();
        theirFill = ms(watch.clock.nsecsElapsed());
        std::printf("fill (baseline):  %8.0f ms to all rows (the GUI thread busy throughout); "
                    "%.1f MB per 100,000 rows\n",
            theirFill, (residentKB() - before) / 1024.0 / (count / 100000.0));
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&items);
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSortLocaleAware(true);
    baseView.setModel(&proxy);
    QElapsedTimer t;
    t.start();
    proxy.setSortRole(Qt::UserRole + 2);
    proxy.sort(3, Qt::AscendingOrder);
    const double theirNumeric = ms(t.nsecsElapsed());
    t.restart();
    proxy.setSortRole(Qt::DisplayRole);
    proxy.sort(0, Qt::AscendingOrder);
    const double theirText = ms(t.nsecsElapsed());
    std::printf("sort (baseline):  %8.0f ms size column, %.0f ms name column (C)\n", theirNumeric,
        theirText);
    std::printf("ratio ours/baseline: fill %.3f, numeric sort %.3f, text sort %.3f\n",
        ourFill / theirFill, ourNumeric / theirNumeric, ourText / theirText);
    baseView.setModel(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = { 100000, 1000000 };
    for (int count : counts)
        run(count);
    return 0;
}
