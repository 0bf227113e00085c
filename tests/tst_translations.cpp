// Translations come from outside: a small translation built here with lrelease, installed
// as the program installs its own, shows in the menu bar and the windows. The per-tab
// control classes answer the window's texts under keys of their own.
#include "app/app.h"
#include "app/menu.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tabcontrols.h"
#include "platform/notifier.h"
#include "platform/translations.h"
#include "prefs/prefsw.h"
#include "settings/gfs.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers by the key (the translation context) alone.
class KeyTranslator : public QTranslator
{
public:
    // Reports false because no catalog is loaded into this translator.
    bool isEmpty() const override { return false; }
    // Answers with the context wrapped as "<key>" and ignores the source text, disambiguation and
    // count, so a test sees exactly which key was asked for.
    QString translate(const char *key, const char *, const char *, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(key));
    }
};

QString message(const char *key, const char *english, const char *translated)
{
    return QStringLiteral("<context><name>%1</name><message><source>%2</source>"
                          "<translation>%3</translation></message></context>\n")
        .arg(QString::fromUtf8(key), QString::fromUtf8(english), QString::fromUtf8(translated));
}

} // namespace

class TestTranslations : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init() { startSession(); }
    void cleanup() { endSession(); }
    void installedTranslationShowsInMenuAndWindows();
    void perTabControlKeys_data();
    void perTabControlKeys();
};

void TestTranslations::installedTranslationShowsInMenuAndWindows()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("translations"));
    QVERIFY(QDir().mkpath(folder));
    QFile ts(QDir(folder).filePath(QStringLiteral("quillarium_de.ts")));
    QVERIFY(ts.open(QIODevice::WriteOnly));
    // TS header for German; the messages below are written straight after it and the closing </TS>
    // comes last.
    ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\" language=\"de\">\n")
                 .toUtf8());
    ts.write(
        message("app.menu_newquilwin", "New Quillarium Client Window", "Neues Quillarium-Fenster")
            .toUtf8());
    ts.write(message("mainWind.st_databases", "Databases", "Datenbanken").toUtf8());
    ts.write(message("prefsW.tit_preferences", "Settings", "Einstellungen").toUtf8());
    ts.write("</TS>\n");
    ts.close();
    QProcess lrelease;
    // QUIL_LRELEASE holds the lrelease program to run; the .qm file is written into the same
    // folder the program installs translations from.
    lrelease.start(QStringLiteral(QUIL_LRELEASE),
        { QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"),
            QDir(folder).filePath(QStringLiteral("quillarium_de.qm")) });
    // Waits up to 30 seconds, then requires exit code 0 so a broken .ts file fails the test here.
    QVERIFY(lrelease.waitForFinished(30000));
    QCOMPARE(lrelease.exitCode(), 0);

    // There is no French file, so nothing is installed. German for Austria must be found from the
    // plain quillarium_de file.
    QVERIFY(!platform::installTranslations(QLocale(QLocale::French), folder));
    QVERIFY(platform::installTranslations(QLocale(QLocale::German, QLocale::Austria), folder));

    App()->setSettingsFolder(dir.path());
    App()->Event_Open(); // a first start: a main window, then Preferences
    QCOMPARE(Menu::FileNewDBWindow()->text(), QStringLiteral("Neues Quillarium-Fenster"));
    // This text has no entry in the file, so it stays in English.
    QCOMPARE(Menu::ServerConnect()->text(), QStringLiteral("Connect to Server"));
    mainWind *window = gfs::mnws.value(0);
    QVERIFY(window);
    // The label with object name StaticText1 shows the text stored under mainWind.st_databases.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("Datenbanken"));
    QVERIFY(prefsW::exists());
    QCOMPARE(prefsW::instance()->windowTitle(), QStringLiteral("Einstellungen"));
}

// Each control array asks for a window text under its own key, mainWind.<array>.<text>. Without a
// translator it falls back to the window's English text.
void TestTranslations::perTabControlKeys_data()
{
    using A = TabControls::Array;
    QTest::addColumn<A>("array");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("status field") << A::EditField1 << int(windowtexts::sot_filesonly)
                                  << "mainWind.EditField1.sot_filesonly";
    QTest::newRow("popup") << A::PopupMenu1 << int(windowtexts::xt_showinbrowser)
                           << "mainWind.PopupMenu1.xt_showinbrowser";
    QTest::newRow("list") << A::tmpField << int(windowtexts::sot_basicsearch)
                          << "mainWind.tmpField.sot_basicsearch";
    QTest::newRow("stop button") << A::tabstopcanvas << int(windowtexts::status_prefwin)
                                 << "mainWind.tabstopcanvas.status_prefwin";
    QTest::newRow("progress text") << A::ProgressText1 << int(windowtexts::st_waitingserverresults)
                                   << "mainWind.ProgressText1.st_waitingserverresults";
    QTest::newRow("progress wheel") << A::ProgressWheel1 << int(windowtexts::xt_searchheadings)
                                    << "mainWind.ProgressWheel1.xt_searchheadings";
}

void TestTranslations::perTabControlKeys()
{
    QFETCH(TabControls::Array, array);
    QFETCH(int, text);
    QFETCH(QString, key);
    const auto id = windowtexts::Id(text);
    const QString english = TabControls::text(array, id);
    QCOMPARE(english, windowtexts::text("mainWind", id)); // the window's English default
    KeyTranslator translator;
    // The translator is installed only around this single call and removed before the comparison,
    // so a failing check cannot leave a stack object installed.
    QCoreApplication::installTranslator(&translator);
    const QString translated = TabControls::text(array, id);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("<%1>").arg(key));
}

// Uses the full widget application, since these tests create menus and windows.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
