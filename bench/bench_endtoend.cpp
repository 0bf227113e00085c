// A large result end to end: a catalog server on its own thread answers a search from a real
// main window with N records (about 230 bytes each) over loopback TCP, written as fast as the
// kernel takes them. The client's whole road runs as in the program: quilsocket, the message
// reader, the router, the tab and its filler, offscreen. Measured from the first byte sent:
// the first rows shown, all rows shown, the longest gap of a 1 ms timer on the GUI thread, and
// the peak memory above the idle process. "Transfer alone" is the time the same bytes take
// into a plain reading socket in the same run: the floor for this machine.
//
// Usage: bench_endtoend [records...]   (default: 100000 1000000)
#include "app/app.h"
#include "gapwatch.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "peer/framesplitter.h"
#include "settings/gfs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

QElapsedTimer g_clock; // one clock for both threads

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";

// Records like the sample catalog's: several disks and folders, some names outside ASCII.
QByteArray makeRecords(int count)
{
    static const char *const kNames[]
        = { "Report", "Čučoriedky ľúbim", "Holiday photo", "Öl und Wasser", "invoice", "Zebra" };
    static const char *const kDisks[] = { "Macintosh HD", "Backup", "Archive 2019" };
    QByteArray text;
    text.reserve(qsizetype(count) * 240);
    for (int i = 0; i < count; ++i) {
        const QByteArray disk = kDisks[i % 3];
        const int k = int((qint64(i) * 7919) % 1000003);
        text += "<record ppath=\"" + disk + ":Documents:" + QByteArray::number(i % 997)
            + ":\" name=\"" + kNames[k % 6] + ' ' + QByteArray::number(k) + ".txt\" itype=\""
            + QByteArray::number(i % 3 == 0 ? 1 : 0) + "\" disk=\"" + QByteArray::number(i % 3)
            + "::/:::::/::500000000000::/::3600000000::/::" + disk + "::/::hd::/::" + disk
            + "\" size=\"" + QByteArray::number((qint64(i) * 104729) % 50000000) + "\" dcr=\""
            + QByteArray::number(3600000000LL + i * 37) + "\" dmd=\""
            + QByteArray::number(3600000000LL + i * 53) + "\" vis=\"1\" mt=\"TEXT\" mc=\"ttxt\" />";
    }
    return text;
}

QByteArray answer(const QByteArray &action, const QByteArray &extra = QByteArray())
{
    return kDeclaration + "<answer><data action=\"" + action
        + "\" address=\"127.0.0.1\" status=\"ok\" system=\"Bench server***::::***-spotlight\" />"
        + extra + "</answer>";
}

bool sendAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// The server: one listening socket on 127.0.0.1, one connection at a time, on its own thread.
// In plain mode it writes the result right after the connection is accepted and closes; else
// it answers the client's frames and writes the result for its search.
class Server
{
public:
    explicit Server(const QByteArray *records)
        : m_records(records)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "benchserver");
            serve();
        });
    }
    ~Server()
    {
        m_quit = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    quint16 port() const { return m_port; }
    std::atomic<bool> plain { false };
    std::atomic<qint64> firstByteNs { -1 };
    std::atomic<qint64> lastByteNs { -1 };
    std::atomic<qint64> sentBytes { 0 };

private:
    void serve()
    {
        while (!m_quit) {
            pollfd p { m_listen, POLLIN, 0 };
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            if (plain)
                sendResult(fd, "W", "T");
            else
                converse(fd);
            ::close(fd);
        }
    }

    void converse(int fd)
    {
        QByteArray buffer;
        char chunk[65536];
        for (;;) {
            pollfd p { fd, POLLIN, 0 };
            const int ready = ::poll(&p, 1, 30);
            if (m_quit)
                return;
            bool quiet = ready == 0;
            if (ready > 0) {
                const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
                if (got <= 0)
                    return;
                buffer.append(chunk, got);
            }
            if (buffer.isEmpty())
                continue;
            for (const peer::Frame &frame : peer::takeFrames(buffer, quiet)) {
                if (frame.verb() == QLatin1String("quil-ping")) {
                    sendAll(fd, answer("quil-pong").constData(), answer("quil-pong").size());
                } else if (frame.verb() == QLatin1String("quil-getlist")) {
                    const QByteArray list = answer("quil-dbzoznam",
                        "<databases><database name=\"Bench\" path=\"bench.qcat\" /></databases>");
                    sendAll(fd, list.constData(), list.size());
                } else if (frame.verb() == QLatin1String("quil-search")) {
                    const QString tab = frame.field(7);
                    sendResult(
                        fd, tab.section(QStringLiteral("%%__''''__%%"), -1).toUtf8(), tab.toUtf8());
                }
            }
        }
    }

    void sendResult(int fd, const QByteArray &window, const QByteArray &tab)
    {
        const QByteArray head = kDeclaration + "<result><description window=\"" + window
            + "\" tab=\"" + tab + "\" sqlquery=\"name LIKE '%Bench%'\" /><records>";
        const QByteArray tail = "</records></result>";
        firstByteNs = g_clock.nsecsElapsed();
        bool ok = sendAll(fd, head.constData(), head.size());
        constexpr qsizetype kPiece = 256 * 1024;
        for (qsizetype at = 0; ok && at < m_records->size(); at += kPiece)
            ok = sendAll(fd, m_records->constData() + at, qMin(kPiece, m_records->size() - at));
        ok = ok && sendAll(fd, tail.constData(), tail.size());
        lastByteNs = g_clock.nsecsElapsed();
        sentBytes = ok ? head.size() + m_records->size() + tail.size() : -1;
    }

    const QByteArray *m_records;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_quit { false };
    std::thread m_thread;
};

// Peak resident memory (VmHWM), and its reset to the current size.
qint64 statusKB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The bytes into a plain socket that only reads them: from the first byte sent to the last
// byte read.
double transferAlone(Server &server)
{
    server.plain = true;
    QTcpSocket socket;
    qsizetype got = 0;
    qint64 lastRead = 0;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        got += socket.readAll().size();
        lastRead = g_clock.nsecsElapsed();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    server.plain = false;
    if (got < server.sentBytes)
        std::printf(
            "transfer alone: %lld of %lld bytes\n", (long long)got, (long long)server.sentBytes);
    return (lastRead - server.firstByteNs) / 1e6;
}

struct FirstPaint : QObject
{
    QPointer<tablistbox> list;
    qint64 at = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0 && list && list->model()
            && list->model()->rowCount() > 0)
            at = g_clock.nsecsElapsed();
        return false;
    }
};

void run(int count)
{
    const QByteArray records = makeRecords(count);
    const qsizetype messageBytes = records.size() + 300;
    Server server(&records);
    gfs::PREFipcka = QStringLiteral("127.0.0.1");
    gfs::PREFport = server.port();
    gfs::PREFmojeMeno = QStringLiteral("USER");

    const double floorMs = transferAlone(server);

    auto *window = new mainWind;
    window->resize(1000, 700);
    window->show();
    {
        // The opening cycle: ping, database list, and the connection dropped.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!App()->remdatabases.isEmpty() && !gfs::mojTCPsocketx)
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::processEvents();
    resetPeak();
    const qint64 idleKB = statusKB("VmRSS:");

    GapWatch watch(g_clock);
    FirstPaint paint;
    qint64 allShown = -1;
    QEventLoop loop;
    watch.onTick = [&] {
        tablistbox *list = window->tmpField(1);
        if (!list)
            return;
        if (!paint.list) {
            paint.list = list;
            list->viewport()->installEventFilter(&paint);
        }
        if (list->model() && list->model()->rowCount() >= count && allShown < 0) {
            allShown = g_clock.nsecsElapsed();
            // The last rows are painted before the run ends.
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
        }
    };
    watch.start();
    window->searchField()->setText(QStringLiteral("Bench"));
    QTest::keyClick(window->searchField(), Qt::Key_Return);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    watch.stop();
    const qint64 peakKB = statusKB("VmHWM:");

    const qint64 first = server.firstByteNs;
    const double ms = 1e6;
    std::printf("end-to-end %d records: first rows %.0f ms; all rows %.0f ms; longest GUI stall "
                "%.1f ms; peak memory %.0f MB; transfer alone %.0f ms\n",
        count, (paint.at - first) / ms, (allShown - first) / ms, watch.longest / ms,
        (peakKB - idleKB) / 1024.0, floorMs);
    std::printf("    (message %.1f MB; last byte sent at %.0f ms; longest stall ended at %.0f "
                "ms)\n",
        messageBytes / 1048576.0, (server.lastByteNs - first) / ms,
        (watch.longestEnd - first) / ms);
    std::fflush(stdout);
    delete window;
    delete gfs::mojTCPsocketx.data();
    delete gfs::mojPingTimer.data();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    g_clock.start();
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = { 100000, 1000000 };
    for (int count : counts)
        run(count);
    return 0;
}
