// The settings file: its exact text, the reader's cases, and saving that never loses the old file.
#include "settings/gfs.h"
#include "settings/prefsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using settingsfile::PrefsValues;

// Every file composed or parsed in these tests starts with this declaration line.
static const QString kDecl
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n");

// Builds the settings block as composePrefs writes it: a five-space indent and one variable per
// line, in the order user name, default server, ping limit.
static QString settingsLines(const QString &user, const QString &server, const QString &limit)
{
    return QStringLiteral("<settings>\n"
                          "     <variable name=\"user_name\" value=\"%1\" />\n"
                          "     <variable name=\"default_server_name\" value=\"%2\" />\n"
                          "     <variable name=\"ping_limit\" value=\"%3\" />\n"
                          "</settings>\n")
        .arg(user, server, limit);
}

static QString serversBlock(const QString &lines)
{
    // A whole file with the given text inside <servers> and default settings (empty names, limit
    // 3000), so the readServers rows differ only in the servers block.
    return kDecl + "\n<servers>\n" + lines + "</servers>\n\n" + settingsLines("", "", "3000");
}

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesSixLines();
    void twoServersRoundTrip();
    void readServers_data();
    void readServers();
    void readVariables_data();
    void readVariables();
    void failedSaveKeepsOldFile();
};

// With default values composePrefs writes no servers block, and the ping limit comes out as 3000.
void TestSettingsFile::firstStartWritesSixLines()
{
    const QString text = settingsfile::composePrefs(PrefsValues {});
    QCOMPARE(text, kDecl + "\n" + settingsLines("", "", "3000"));
    // Declaration, empty line, "<settings>", three variables, "</settings>".
    QCOMPARE(text.count('\n'), 7);
}

void TestSettingsFile::twoServersRoundTrip()
{
    PrefsValues values;
    // The second entry has a trailing blank in its name and letters in its port, and both must
    // survive writing unchanged.
    values.serverlist = { gfs::serverEntry("main", "10.0.0.5", "7000"),
        gfs::serverEntry("backup ", "cat.example.org", "7001abc") };
    values.userName = "jana";
    values.defaultServerName = "main";
    values.pingLimit = 4500;
    const QString text = settingsfile::composePrefs(values);
    // Each server becomes one element with name, ip and port in that order, and an empty line
    // separates the servers block from the settings block.
    QCOMPARE(text,
        kDecl
            + "\n<servers>\n"
              "     <server name=\"main\" ip=\"10.0.0.5\" port=\"7000\" />\n"
              "     <server name=\"backup \" ip=\"cat.example.org\" port=\"7001abc\" />\n"
              "</servers>\n\n"
            + settingsLines("jana", "main", "4500"));

    PrefsValues back;
    // Reading the text back and composing again must reproduce the same text.
    settingsfile::parsePrefs(text, back);
    QCOMPARE(back.serverlist, values.serverlist);
    QCOMPARE(back.userName, values.userName);
    QCOMPARE(back.defaultServerName, values.defaultServerName);
    QCOMPARE(back.pingLimit, values.pingLimit);
    QCOMPARE(settingsfile::composePrefs(back), text);

    QTemporaryDir dir;
    const QString path = dir.filePath("preferences-client.xml");
    // The file on disk must hold exactly the composed text, encoded as UTF-8.
    QVERIFY(settingsfile::writePrefsFile(path, values));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text.toUtf8());
}

void TestSettingsFile::readServers_data()
{
    // text is a whole file, before is the list already held, and after is the list parsePrefs
    // leaves.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Entries join name, ip and port with ****, as the expected lists show.
    const QStringList old = { "old****1.2.3.4****1" };
    QTest::newRow("attributes in another order: values by position")
        << serversBlock("     <server port=\"7000\" name=\"main\" ip=\"10.0.0.5\" />\n") << old
        << QStringList { "7000****main****10.0.0.5" };
    // A zero, negative or non-numeric port drops the element, and since the block has no other
    // element the old list is replaced by an empty one.
    QTest::newRow("port 0 refused")
        << serversBlock("<server name=\"a\" ip=\"b\" port=\"0\" />") << old << QStringList {};
    QTest::newRow("port -1 refused")
        << serversBlock("<server name=\"a\" ip=\"b\" port=\"-1\" />") << old << QStringList {};
    QTest::newRow("port x refused")
        << serversBlock("<server name=\"a\" ip=\"b\" port=\"x\" />") << old << QStringList {};
    // A port that only begins with a positive number is accepted and stored as written, letters
    // included.
    QTest::newRow("port 7000abc kept as written")
        << serversBlock("<server name=\"a\" ip=\"b\" port=\"7000abc\" />") << old
        << QStringList { "a****b****7000abc" };
    // A name of blanks alone is refused, while blanks around other characters stay part of the
    // name.
    QTest::newRow("blank name refused")
        << serversBlock("<server name=\"   \" ip=\"b\" port=\"1\" />") << old << QStringList {};
    QTest::newRow("blanks around a name kept")
        << serversBlock("<server name=\" a \" ip=\"b\" port=\"1\" />") << old
        << QStringList { " a ****b****1" };
    // The second element has no closing /> and ends the scan, so only the complete first element
    // is kept.
    QTest::newRow("unclosed element ends the scan")
        << serversBlock("<server name=\"a\" ip=\"b\" port=\"1\" />\n<server name=\"c\" ip=\"d\"")
        << old << QStringList { "a****b****1" };
    // The first element lacks its /> and runs into the next; its first three values a, b, 1 are
    // taken, and the second server is lost.
    QTest::newRow("element without its end runs into the next")
        << serversBlock(
               "<server name=\"a\" ip=\"b\" port=\"1\"\n<server name=\"c\" ip=\"d\" port=\"2\" />")
        << old << QStringList { "a****b****1" };
    // The extra quote shifts the values to a, then the text ip= and the text port= with their
    // leading blanks, and that port is not a number, so the element is refused.
    QTest::newRow("quote inside a name shifts and is refused")
        << serversBlock("<server name=\"a\"b\" ip=\"h\" port=\"1\" />") << old << QStringList {};
    // Without a servers block the list is left as it was; a block with no valid element still
    // replaces it.
    QTest::newRow("no servers block keeps the list")
        << kDecl + "\n" + settingsLines("", "", "1") << old << old;
    QTest::newRow("block without valid element empties the list")
        << serversBlock("junk") << old << QStringList {};
    // An element with no quoted values is skipped, and the scan goes on to the next element.
    QTest::newRow("element without quotes skipped")
        << serversBlock("<server x />\n<server name=\"a\" ip=\"b\" port=\"1\" />") << old
        << QStringList { "a****b****1" };
}

void TestSettingsFile::readServers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    PrefsValues values;
    // Starting from a non-empty list shows whether parsePrefs keeps, replaces or empties it.
    values.serverlist = before;
    settingsfile::parsePrefs(text, values);
    QCOMPARE(values.serverlist, after);
}

void TestSettingsFile::readVariables_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("limit");
    // Writes one variable line in the layout composePrefs uses.
    auto var = [](const QString &name, const QString &value) {
        return QStringLiteral("<variable name=\"%1\" value=\"%2\" />\n").arg(name, value);
    };
    QTest::newRow("all three") << var("user_name", "u") + var("default_server_name", "s")
            + var("ping_limit", "2500")
                               << "u"
                               << "s" << 2500;
    // A name seen twice takes its later value.
    QTest::newRow("second user_name wins")
        << var("user_name", "first") + var("user_name", "second") << "second"
        << "keep" << 1234;
    QTest::newRow("other names ignored") << var("colour", "blue") << "keep"
                                         << "keep" << 1234;
    // An empty user_name value is taken as is, while the variables that are missing leave their
    // prior values.
    QTest::newRow("no ping_limit keeps the value") << var("user_name", "") << ""
                                                   << "keep" << 1234;
    // The limit is the number the value begins with; one that is not positive would stop the
    // watchdog or fire it at once, and leaves 3000.
    QTest::newRow("ping_limit abc") << var("ping_limit", "abc") << "keep"
                                    << "keep" << 3000;
    QTest::newRow("ping_limit 0") << var("ping_limit", "0") << "keep"
                                  << "keep" << 3000;
    QTest::newRow("ping_limit negative") << var("ping_limit", "-5") << "keep"
                                         << "keep" << 3000;
    QTest::newRow("ping_limit below 1") << var("ping_limit", "0.5") << "keep"
                                        << "keep" << 3000;
    // A fraction is cut to its whole part, so 2.5 gives 2, while 0.5 gives 0 and therefore falls
    // back to 3000.
    QTest::newRow("ping_limit fraction") << var("ping_limit", "2.5") << "keep"
                                         << "keep" << 2;
    // Letters after the number and blanks around it are ignored.
    QTest::newRow("ping_limit 5000abc") << var("ping_limit", "5000abc") << "keep"
                                        << "keep" << 5000;
    QTest::newRow("ping_limit blanks") << var("ping_limit", " 4000 ") << "keep"
                                       << "keep" << 4000;
}

void TestSettingsFile::readVariables()
{
    QFETCH(QString, settings);
    QFETCH(QString, user);
    QFETCH(QString, server);
    QFETCH(int, limit);
    // The keep strings and 1234 show which fields a row leaves untouched.
    PrefsValues values { {}, "keep", "keep", 1234 };
    // The row's variables are wrapped in a file with no servers block.
    settingsfile::parsePrefs(kDecl + "\n<settings>\n" + settings + "</settings>\n", values);
    QCOMPARE(values.userName, user);
    QCOMPARE(values.defaultServerName, server);
    QCOMPARE(values.pingLimit, limit);
}

// Writes a file, then tries to overwrite it under a tiny file-size limit, and expects the save to
// fail with an error message while the old bytes stay on disk.
void TestSettingsFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences-client.xml");
    PrefsValues old;
    old.userName = "old";
    QVERIFY(settingsfile::writePrefsFile(path, old));
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // The disk takes no more than 40 bytes of a file (as when it is full), even for root.
    PrefsValues changed;
    changed.userName = "new";
    QString error;
    ::signal(SIGXFSZ, SIG_IGN);
    // The current limit is saved so it can be restored; SIGXFSZ is ignored just above, so writing
    // past the limit gives an error instead of ending the process.
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 40 bytes is shorter than the declaration line alone, so the new text cannot be written
    // whole.
    small.rlim_cur = 40;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit is restored on the next line, before any check can end the test early and leave it
    // in force.
    const bool written = settingsfile::writePrefsFile(path, changed, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old file must match its earlier bytes exactly after the failed save.
    QCOMPARE(f.readAll(), before);
}

// The test needs no GUI, so it runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
