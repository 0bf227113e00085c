// quilpeer: the test catalog server, for trying the client by hand.
//   quilpeer --catalogs DIR [--generate] [--port N] [--port-file FILE] [--spotlight]
//            [--client-prefs FILE] [--fault VERB:FAULT ...]
#include "peer/catalogpeer.h"
#include "settings/gfs.h"
#include "settings/prefsfile.h"
#include "support/samplecatalog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

// Parses the options, prepares the catalogs and behaviours, starts listening, writes the optional
// settings and port files, and then runs the event loop.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Catalog server for trying Quillarium."));
    parser.addHelpOption();
    QCommandLineOption catalogs(QStringLiteral("catalogs"),
        QStringLiteral("Folder of catalog files."), QStringLiteral("dir"));
    QCommandLineOption generate(QStringLiteral("generate"),
        QStringLiteral("Write the sample catalogs into the folder first."));
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: a free one)."),
        QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption portFile(QStringLiteral("port-file"),
        QStringLiteral("Write the port taken into this file."), QStringLiteral("file"));
    QCommandLineOption spotlight(
        QStringLiteral("spotlight"), QStringLiteral("Declare Spotlight searches."));
    QCommandLineOption clientPrefs(QStringLiteral("client-prefs"),
        QStringLiteral("Write a client settings file naming this server."), QStringLiteral("file"));
    QCommandLineOption fault(QStringLiteral("fault"),
        QStringLiteral("How the replies to VERB go wrong, for trying the client by hand: "
                       "withhold, delay=MS, split=N (N pieces 200 ms apart), close-after=BYTES, "
                       "raw=TEXT, window=ID (a result names that window), upper-tab (a result "
                       "echoes its tab id in capitals), twice (the reply is sent twice), "
                       "before=TEXT (TEXT is sent just before the reply), skip=N (the Nth "
                       "frame of the verb gets no reply) or hang-after=N (after the reply to the "
                       "Nth frame of the verb, that connection answers nothing more). For example "
                       "quil-search:close-after=300 or quil-ping:withhold. May be given more "
                       "than once."),
        QStringLiteral("verb:fault"));
    parser.addOptions({ catalogs, generate, port, portFile, spotlight, clientPrefs, fault });
    parser.process(application);

    // A missing or bad option exits with 2, and a failure to write or listen exits with 1.
    const QString folder = parser.value(catalogs);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "quilpeer: --catalogs DIR is required\n");
        return 2;
    }
    // Sample catalogs are written before loading, so this run serves them.
    if (parser.isSet(generate) && testsupport::writeSampleCatalogs(folder).isEmpty()) {
        std::fprintf(
            stderr, "quilpeer: cannot write the sample catalogs into %s\n", qPrintable(folder));
        return 1;
    }
    peer::CatalogPeer server;
    server.setSpotlight(parser.isSet(spotlight));
    for (const QString &f : parser.values(fault)) {
        // Splits at the first ':' only, and the rest, colons included, is the fault text; for
        // example, quil-search:raw=a:b gives raw=a:b.
        const QString verb = f.section(QLatin1Char(':'), 0, 0);
        if (!verb.startsWith(QLatin1String("quil-"))
            || !server.setBehaviour(verb, f.section(QLatin1Char(':'), 1))) {
            std::fprintf(stderr, "quilpeer: unknown fault %s\n", qPrintable(f));
            return 2;
        }
    }
    // A folder with no loadable catalogs still starts, with zero databases.
    const int count = server.addCatalogFolder(folder);
    bool ok = false;
    // Parsed as unsigned, so negative text fails; a value above 65535 is refused before the cast
    // to quint16 could wrap it.
    const uint wanted = parser.value(port).toUInt(&ok);
    if (!ok || wanted > 65535 || !server.listen(quint16(wanted))) {
        std::fprintf(
            stderr, "quilpeer: cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    // Printed after listen(), so with port 0 it shows the port actually taken.
    std::printf("quilpeer: %d catalogs, listening on 127.0.0.1:%u\n", count, server.port());
    std::fflush(stdout);
    if (parser.isSet(clientPrefs)) {
        settingsfile::PrefsValues values;
        const QString name = QStringLiteral("Test catalog server");
        // Uses the bound port, so the settings also work with --port 0.
        values.serverlist << gfs::serverEntry(
            name, QStringLiteral("127.0.0.1"), QString::number(server.port()));
        values.defaultServerName = name;
        values.userName = QStringLiteral("demo");
        QString error;
        if (!settingsfile::writePrefsFile(parser.value(clientPrefs), values, &error)) {
            std::fprintf(stderr, "quilpeer: %s\n", qPrintable(error));
            return 1;
        }
    }
    // Written last, after the settings file. QSaveFile replaces the file only on commit(), so a
    // reader never sees a partial number.
    if (parser.isSet(portFile)) {
        QSaveFile file(parser.value(portFile));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QByteArray::number(server.port()) + "\n") < 0 || !file.commit()) {
            std::fprintf(stderr, "quilpeer: cannot write %s\n", qPrintable(parser.value(portFile)));
            return 1;
        }
    }
    // Shows the road: every request as it arrives.
    QObject::connect(&server, &peer::CatalogPeer::frameReceived, [](const peer::Frame &frame) {
        // Field 5 holds the database ids and field 6 the query.
        std::printf("quilpeer: %s %s %s\n", qPrintable(frame.verb()), qPrintable(frame.field(5)),
            qPrintable(frame.field(6)));
        std::fflush(stdout);
    });
    return application.exec();
}
