// Receiving a large result: 50 MB arriving in 16 KB pieces through the socket's receive
// buffer, against one plain memchr scan of the same bytes for "<".
#include "link/messagebuffer.h"
#include "link/messages.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

namespace {

// Builds a result of at least the given size by repeating one record between a fixed head and the
// closing tags; the loop stops once the size reaches the goal, so the message overshoots by less
// than one record plus the tail, which the reserve covers.
QByteArray largeResult(qsizetype bytes)
{
    const QByteArray record
        = "<record ppath=\"Macintosh HD:Documents:2019:\" name=\"Doc file 017.txt\" "
          "itype=\"0\" disk=\"1::/:::::/::500000000000::/::3600000000::/::Macintosh "
          "HD::/::hd::/::Macintosh HD (catalogued)\" size=\"2098786\" "
          "dcr=\"3600001037\" dmd=\"3600001649\" vis=\"1\" mt=\"TEXT\" mc=\"ttxt\" />";
    QByteArray message = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><result>"
                         "<description window=\"W::::0\" tab=\"T\" sqlquery=\"q\" /><records>";
    message.reserve(bytes + record.size() + 64);
    while (message.size() < bytes)
        message += record;
    message += "</records></result>";
    return message;
}

// Times a fresh MessageBuffer taking the message piece by piece; records receives the size of the
// message it hands back, or -1 when none came.
double collect(const QByteArray &message, qsizetype piece, qsizetype *records)
{
    QElapsedTimer timer;
    timer.start();
    MessageBuffer buffer;
    std::optional<QByteArray> whole;
    // The loop ends at the first whole message, so bytes after it are never fed; for 50 MB in 16
    // KB pieces that is up to 3200 appends.
    for (qsizetype at = 0; at < message.size() && !whole; at += piece) {
        buffer.append(message.mid(at, piece));
        whole = buffer.takeMessage();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    *records = whole ? whole->size() : -1;
    return ms;
}

// Writing the same number of bytes into memory not touched before (page faults included):
// what holding the message costs at least, whatever the search does.
double freshMemory(qsizetype bytes)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray fresh(bytes, Qt::Uninitialized);
    std::memset(fresh.data(), 1, size_t(bytes));
    const double ms = timer.nsecsElapsed() / 1e6;
    // Reading a byte back makes the written memory count as used, so the memset stays part of the
    // timing.
    return fresh.at(bytes / 2) == 1 ? ms : -1;
}

// Appending the pieces to one array, nothing searched.
double append(const QByteArray &message, qsizetype piece)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray all;
    for (qsizetype at = 0; at < message.size(); at += piece)
        all.append(message.mid(at, piece));
    return timer.nsecsElapsed() / 1e6;
}

// Counts each '<' by resuming memchr one byte past every hit; it ends when no hit remains.
double scan(const QByteArray &message, qsizetype *count)
{
    QElapsedTimer timer;
    timer.start();
    const char *p = message.constData();
    const char *end = p + message.size();
    qsizetype n = 0;
    while (p < end) {
        const void *hit = std::memchr(p, '<', size_t(end - p));
        if (!hit)
            break;
        ++n;
        p = static_cast<const char *>(hit) + 1;
    }
    *count = n;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    // 50 MiB in 16 KiB pieces gives 3200 pieces per collect or append round.
    constexpr qsizetype kBytes = qsizetype(50) * 1024 * 1024;
    constexpr qsizetype kPiece = 16 * 1024;
    const QByteArray message = largeResult(kBytes);
    // Each figure is the fastest of five rounds; starting at 1e300 lets the first round always set
    // it.
    double bestCollect = 1e300, bestScan = 1e300, bestAppend = 1e300, bestFresh = 1e300;
    qsizetype size = 0, marks = 0;
    for (int round = 0; round < 5; ++round) {
        bestCollect = std::min(bestCollect, collect(message, kPiece, &size));
        bestScan = std::min(bestScan, scan(message, &marks));
        bestAppend = std::min(bestAppend, append(message, kPiece));
        bestFresh = std::min(bestFresh, freshMemory(message.size()));
    }
    // A size other than the whole message, including -1 for none, ends the run before any figure
    // is printed.
    if (size != message.size()) {
        std::printf("receive buffer returned %lld bytes of %lld\n", (long long)size,
            (long long)message.size());
        return 1;
    }
    // The copy is moved into the parser so the original message stays intact; the parse is timed
    // once, not as a best of five.
    QByteArray copy(message.constData(), message.size());
    QElapsedTimer timer;
    timer.start();
    const quillink::ResultMessage parsed = quillink::parseResult(std::move(copy));
    const double parseMs = timer.nsecsElapsed() / 1e6;

    std::printf("result of %.1f MB in %lld-byte pieces (%lld \"<\" marks)\n",
        message.size() / 1048576.0, (long long)kPiece, (long long)marks);
    std::printf("receive buffer, collect whole message: %8.2f ms\n", bestCollect);
    std::printf("plain memchr scan of the same bytes:   %8.2f ms\n", bestScan);
    std::printf("ratio collect / scan:                  %8.2f\n", bestCollect / bestScan);
    std::printf("plain QByteArray append of the pieces: %8.2f ms (ratio collect / append %.2f)\n",
        bestAppend, bestCollect / bestAppend);
    std::printf("writing as many bytes to fresh memory: %8.2f ms (ratio collect / that %.2f)\n",
        bestFresh, bestCollect / bestFresh);
    std::printf("reading the result (ids, records %.1f MB): %8.2f ms\n",
        parsed.records.size() / 1048576.0, parseMs);
    return 0;
}
