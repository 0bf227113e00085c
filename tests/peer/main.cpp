// quilpeer: the test catalog server, for trying the client by hand.
//   quilpeer --catalogs DIR [--generate] [--port N] [--port-file FILE] [--spotlight]
#include "peer/catalogpeer.h"
#include "support/samplecatalog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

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
    parser.addOptions({ catalogs, generate, port, portFile, spotlight });
    parser.process(application);

    const QString folder = parser.value(catalogs);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "quilpeer: --catalogs DIR is required\n");
        return 2;
    }
    if (parser.isSet(generate) && testsupport::writeSampleCatalogs(folder).isEmpty()) {
        std::fprintf(
            stderr, "quilpeer: cannot write the sample catalogs into %s\n", qPrintable(folder));
        return 1;
    }
    peer::CatalogPeer server;
    server.setSpotlight(parser.isSet(spotlight));
    const int count = server.addCatalogFolder(folder);
    bool ok = false;
    const uint wanted = parser.value(port).toUInt(&ok);
    if (!ok || wanted > 65535 || !server.listen(quint16(wanted))) {
        std::fprintf(
            stderr, "quilpeer: cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("quilpeer: %d catalogs, listening on 127.0.0.1:%u\n", count, server.port());
    std::fflush(stdout);
    if (parser.isSet(portFile)) {
        QSaveFile file(parser.value(portFile));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QByteArray::number(server.port()) + "\n") < 0 || !file.commit()) {
            std::fprintf(stderr, "quilpeer: cannot write %s\n", qPrintable(parser.value(portFile)));
            return 1;
        }
    }
    return application.exec();
}
