// The Preferences window driven as a user drives it: the server list editing, the values
// that are refused, OK writing the settings file (atomically), Cancel, the hints, and the
// new user's first start.
#include "app/app.h"
#include "app/apptexts.h"
#include "app/menu.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "peer/catalogpeer.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "prefs/prefsvalidation.h"
#include "prefs/prefsw.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using prefsvalidation::Field;

namespace {

// The exact text the settings file starts with, declaration and blank line included. The tests
// compare whole files byte for byte, so any change to how the file is written must be matched
// here.
const QString kHeader
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n\n");

// Builds the expected settings section. The two-argument arg fills %1 and %2 in one pass, so a
// percent sign inside the user name is not scanned again; the int arg then fills %3. For example,
// settingsBlock("jana", "beta2", 4500) gives user_name "jana", default_server_name "beta2" and
// ping_limit "4500".
QString settingsBlock(const QString &user, const QString &server, int ping)
{
    return QStringLiteral("<settings>\n"
                          "     <variable name=\"user_name\" value=\"%1\" />\n"
                          "     <variable name=\"default_server_name\" value=\"%2\" />\n"
                          "     <variable name=\"ping_limit\" value=\"%3\" />\n"
                          "</settings>\n")
        .arg(user, server)
        .arg(ping);
}

QString readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>". A comparison against expected content
    // then fails and shows that marker.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// The controls of the open Preferences window.
struct Prefs
{
    // The QPointer becomes null when the window is deleted, which is how the tests see that OK,
    // Return or Escape closed it. The plain control pointers below must not be used after that.
    QPointer<prefsW> window;
    QLineEdit *user = nullptr;
    QLineEdit *timeout = nullptr;
    QComboBox *servers = nullptr;
    QLineEdit *address = nullptr;
    QLineEdit *port = nullptr;
    QWidget *add = nullptr;
    QWidget *remove = nullptr;
    QWidget *confirm = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QLabel *hint = nullptr;

    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // The controls are found once, when the struct is built, by the object names the window gives
    // them.
    explicit Prefs(prefsW *w)
        : window(w)
    {
        user = child<QLineEdit>("clientname");
        timeout = child<QLineEdit>("netresptime");
        servers = child<QComboBox>("ComboBox1");
        address = child<QLineEdit>("pserverip");
        port = child<QLineEdit>("pserverport");
        add = child<QWidget>("sersplus");
        remove = child<QWidget>("sersminus");
        confirm = child<QWidget>("sersedit");
        ok = child<QPushButton>("PushButton1");
        cancel = child<QPushButton>("PushButton2");
        hint = child<QLabel>("StaticText1");
    }

    // Lists the item texts of the server list, which can differ from the edit text the box shows.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < servers->count(); ++i)
            out << servers->itemText(i);
        return out;
    }

    // Replaces a field's text by typing, as a user does.
    static void type(QLineEdit *field, const QString &text)
    {
        // Select-all and then Delete empty the field whatever it held. The new text then arrives
        // as key events, so the window reacts to it as it would to typing.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    void typeServer(const QString &name, const QString &ip, const QString &portText)
    {
        // The name goes into the server box's own line edit.
        type(servers->lineEdit(), name);
        type(address, ip);
        type(port, portText);
    }

    // Chooses a row of the server list with the arrow keys.
    void choose(int row)
    {
        servers->setFocus();
        // From index -1, the first Down reaches row 0.
        while (servers->currentIndex() != row) {
            const int before = servers->currentIndex();
            QTest::keyClick(servers, before < row ? Qt::Key_Down : Qt::Key_Up);
            // Ends the loop when a key no longer moves the index, because QVERIFY returns from
            // this void function on failure. Without it, a row the box cannot reach would loop
            // forever.
            QVERIFY(servers->currentIndex() != before);
        }
    }

    // Clicks the middle of the picture button, as a user's mouse press does.
    static void press(QWidget *pictureButton) { QTest::mouseClick(pictureButton, Qt::LeftButton); }
};

} // namespace

class TestPrefs : public testsupport::WindowTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The tests read this notifier's beeps, messages and events to see what the window reported.
    testsupport::RecordingNotifier &m_notifier = m_notes;

    QString settingsPath() const { return App()->settingsPath(); }

    // Opens Preferences through the menu action and wraps the single window instance.
    Prefs open()
    {
        App()->_EditPreferences_Action();
        Prefs p(prefsW::instance());
        // QVERIFY returns void on failure, which would not compile in a function that returns
        // Prefs, so it sits in a lambda. A failure is still recorded for the test.
        [&] { QVERIFY(QTest::qWaitForWindowActive(p.window)); }();
        return p;
    }

private slots:
    // Each test gets a fresh session and a new, empty temporary folder for the settings file, so
    // no file from another test carries over.
    void init()
    {
        startSession();
        m_dir = std::make_unique<QTemporaryDir>();
        App()->setSettingsFolder(m_dir->path());
    }

    void cleanup()
    {
        // The session ends before its settings folder is deleted.
        endSession();
        m_dir.reset();
    }

    // ---- the checks of typed values, as a table ----

    void validation_data()
    {
        // what picks the check. Servers use the name, address and port columns; user and ping read
        // their value from the name column alone.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("field"); // -1: accepted
        // says is a part of the expected message, not the whole text.
        QTest::addColumn<QString>("says");

        const int ok = -1;
        QTest::newRow("plain") << "server"
                               << "office"
                               << "10.0.0.5"
                               << "7000" << ok << "";
        QTest::newRow("port lowest") << "server"
                                     << "a"
                                     << "b"
                                     << "1" << ok << "";
        QTest::newRow("port highest") << "server"
                                      << "a"
                                      << "b"
                                      << "65535" << ok << "";
        // Blanks around a port are accepted, but any other character beside the digits, a sign
        // included, is refused.
        QTest::newRow("port with blanks around") << "server"
                                                 << "a"
                                                 << "b"
                                                 << " 8080 " << ok << "";
        QTest::newRow("port with letters after")
            << "server"
            << "a"
            << "b"
            << "80abc" << int(Field::Port) << "from 1 to 65535";
        QTest::newRow("port with a sign") << "server"
                                          << "a"
                                          << "b"
                                          << "+80" << int(Field::Port) << "from 1 to 65535";
        // Blanks around a name or address are allowed while something else is there; a name made
        // only of blanks counts as empty.
        QTest::newRow("blanks around kept") << "server"
                                            << " a "
                                            << " b "
                                            << "7000" << ok << "";
        QTest::newRow("blank name")
            << "server"
            << "  "
            << "b"
            << "7000" << int(Field::ServerName) << "Server name must not be empty.";
        QTest::newRow("empty address")
            << "server"
            << "a"
            << ""
            << "7000" << int(Field::Address) << "Server IP must not be empty.";
        QTest::newRow("quote in name") << "server"
                                       << "a\"b"
                                       << "b"
                                       << "7000" << int(Field::ServerName) << "a double quote";
        QTest::newRow("separator in address") << "server"
                                              << "a"
                                              << "x****y"
                                              << "7000" << int(Field::Address) << "\"****\"";
        // A trailing "*" is refused too, while stars at the start or inside pass. Next to the
        // "****" that follows it in an entry, a trailing star would blur where the separator
        // begins.
        QTest::newRow("star at the end of a name")
            << "server"
            << "a*"
            << "b"
            << "7000" << int(Field::ServerName) << "\"*\" at its end";
        QTest::newRow("star at the end of an address")
            << "server"
            << "a"
            << "b*"
            << "7000" << int(Field::Address) << "\"*\" at its end";
        QTest::newRow("stars inside and at the start kept") << "server"
                                                            << "*a*b"
                                                            << "*c***d"
                                                            << "7000" << ok << "";
        // The settings file holds these values in double-quoted attributes, so double quotes and
        // angle brackets are refused in them.
        QTest::newRow("< in name") << "server"
                                   << "<a"
                                   << "b"
                                   << "7000" << int(Field::ServerName) << "\"<\"";
        QTest::newRow("> in port") << "server"
                                   << "a"
                                   << "b"
                                   << "70>" << int(Field::Port) << "\">\"";
        // A line feed and a carriage return both count as a line break.
        QTest::newRow("line break in address") << "server"
                                               << "a"
                                               << "b\nc"
                                               << "7000" << int(Field::Address) << "a line break";
        QTest::newRow("return in name") << "server"
                                        << "a\rb"
                                        << "b"
                                        << "7000" << int(Field::ServerName) << "a line break";
        // Valid ports run from 1 to 65535. Zero, 65536, a minus sign, a fraction, letters and an
        // empty field are all refused.
        QTest::newRow("port 0") << "server"
                                << "a"
                                << "b"
                                << "0" << int(Field::Port)
                                << "Port number must be a whole number from 1 to 65535.";
        QTest::newRow("port 65536") << "server"
                                    << "a"
                                    << "b"
                                    << "65536" << int(Field::Port) << "from 1 to 65535";
        QTest::newRow("port negative") << "server"
                                       << "a"
                                       << "b"
                                       << "-80" << int(Field::Port) << "from 1 to 65535";
        QTest::newRow("port letters") << "server"
                                      << "a"
                                      << "b"
                                      << "http" << int(Field::Port) << "from 1 to 65535";
        QTest::newRow("port fraction") << "server"
                                       << "a"
                                       << "b"
                                       << "80.5" << int(Field::Port) << "from 1 to 65535";
        QTest::newRow("port empty") << "server"
                                    << "a"
                                    << "b"
                                    << "" << int(Field::Port) << "from 1 to 65535";

        QTest::newRow("user plain") << "user"
                                    << "Jana Novak"
                                    << ""
                                    << "" << ok << "";
        // An empty user name is accepted, unlike an empty ping limit.
        QTest::newRow("user empty") << "user"
                                    << ""
                                    << ""
                                    << "" << ok << "";
        // The user name may not hold the sequence "]':'[".
        QTest::newRow("user frame separator")
            << "user"
            << "a]':'[b"
            << ""
            << "" << int(Field::UserName) << "User name must not contain \"]':'[\".";
        QTest::newRow("user quote") << "user"
                                    << "a\"b"
                                    << ""
                                    << "" << int(Field::UserName) << "a double quote";
        QTest::newRow("user tag end") << "user"
                                      << "a/>"
                                      << ""
                                      << "" << int(Field::UserName) << "\">\"";

        QTest::newRow("ping 3000") << "ping"
                                   << "3000"
                                   << ""
                                   << "" << ok << "";
        QTest::newRow("ping 1") << "ping"
                                << "1"
                                << ""
                                << "" << ok << "";
        // The ping limit must be a whole number greater than 0: 1 passes, but 0 and -5 do not.
        QTest::newRow("ping 0")
            << "ping"
            << "0"
            << ""
            << "" << int(Field::PingLimit)
            << "Network response timeout must be a whole number greater than 0.";
        QTest::newRow("ping negative") << "ping"
                                       << "-5"
                                       << ""
                                       << "" << int(Field::PingLimit) << "greater than 0";
        QTest::newRow("ping empty") << "ping"
                                    << ""
                                    << ""
                                    << "" << int(Field::PingLimit) << "greater than 0";
        QTest::newRow("ping fraction") << "ping"
                                       << "2.5"
                                       << ""
                                       << "" << int(Field::PingLimit) << "greater than 0";
        QTest::newRow("ping with blanks around") << "ping"
                                                 << " 4500 "
                                                 << ""
                                                 << "" << ok << "";
        // Plain blanks around the number pass, as " 4500 " shows, but a form feed in front of it
        // is refused.
        QTest::newRow("ping after a form feed") << "ping"
                                                << "\f45"
                                                << ""
                                                << "" << int(Field::PingLimit) << "greater than 0";
        QTest::newRow("ping exponent") << "ping"
                                       << "1e3"
                                       << ""
                                       << "" << int(Field::PingLimit) << "greater than 0";
        QTest::newRow("ping letters after") << "ping"
                                            << "5000abc"
                                            << ""
                                            << "" << int(Field::PingLimit) << "greater than 0";
        // 3000000000 is larger than the largest 32-bit signed int, 2147483647, and it is refused.
        QTest::newRow("ping beyond 32 bits") << "ping"
                                             << "3000000000"
                                             << ""
                                             << "" << int(Field::PingLimit) << "greater than 0";
    }

    void validation()
    {
        QFETCH(QString, what);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(int, field);
        QFETCH(QString, says);
        std::optional<prefsvalidation::Refusal> refusal;
        if (what == QLatin1String("server"))
            refusal = prefsvalidation::checkServer(name, address, port);
        else if (what == QLatin1String("user"))
            refusal = prefsvalidation::checkUserName(name);
        else
            refusal = prefsvalidation::checkPingLimit(name);
        if (field < 0) {
            QVERIFY2(!refusal, qPrintable(refusal ? refusal->message : QString()));
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(int(refusal->field), field);
        QVERIFY2(refusal->message.contains(says), qPrintable(refusal->message));
        // Every refusal message must begin with the name of its field, as fieldName gives it.
        QVERIFY2(refusal->message.startsWith(prefsvalidation::fieldName(Field(field))),
            qPrintable(refusal->message));
    }

    // ---- the window ----

    void opensWithEmptyListOnDefaults()
    {
        // These values are set before opening and must appear in the fields. The port is left
        // unset, so it shows "0", and the timeout shows 3000.
        gfs::PREFmojeMeno = QStringLiteral("jana");
        gfs::PREFnazovAKTservera = QStringLiteral("home");
        gfs::PREFipcka = QStringLiteral("10.1.1.1");
        Prefs p = open();
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Settings"));
        // The window is 500 by 265 and centred on the primary screen. On a 1920x1080 screen its
        // top left is at 710, 407, because (1080 - 265) / 2.0 = 407.5 is truncated.
        QCOMPARE(p.window->size(), QSize(500, 265));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(p.window->geometry().topLeft(),
            screen.topLeft()
                + QPoint(screen.width() / 2 - 250, int((screen.height() - 265) / 2.0)));
        QCOMPARE(p.user->text(), QStringLiteral("jana"));
        QCOMPARE(p.timeout->text(), QStringLiteral("3000"));
        QCOMPARE(p.servers->currentText(), QStringLiteral("home"));
        QCOMPARE(p.address->text(), QStringLiteral("10.1.1.1"));
        QCOMPARE(p.port->text(), QStringLiteral("0"));
        // The list has no rows although the box shows "home": that name comes from the saved
        // current server, not from a list entry.
        QCOMPARE(p.servers->count(), 0);
        QVERIFY(p.servers->isEditable());
        // With no completer, a typed name is not completed to a saved one.
        QVERIFY(!p.servers->completer());
        QCOMPARE(p.cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(p.ok->text(), QStringLiteral("OK"));
        QCOMPARE(p.child<QLabel>("StaticText5")->text(), QStringLiteral("microseconds:"));
        QCOMPARE(p.child<QLabel>("StaticText6")->text(), QStringLiteral("Server IP:"));
        // The add button takes no focus, so pressing it leaves the focus in the field being
        // edited.
        QCOMPARE(p.add->focusPolicy(), Qt::NoFocus);

        // Remove and Confirm with nothing to act on: a beep each, no change.
        Prefs::press(p.remove);
        Prefs::press(p.confirm);
        QCOMPARE(m_notifier.beeps, 2);
        QVERIFY(gfs::serverlist.isEmpty());

        // Opening again gives the same window with what was typed.
        Prefs::type(p.user, QStringLiteral("typed"));
        App()->_EditPreferences_Action();
        QCOMPARE(prefsW::instance(), p.window.data());
        QCOMPARE(p.user->text(), QStringLiteral("typed"));
    }

    void opensOnFirstSavedServer()
    {
        gfs::serverlist = { gfs::serverEntry("alpha", "10.0.0.1", "7000"),
            gfs::serverEntry("beta", "10.0.0.2", "7001") };
        gfs::PREFnazovAKTservera = QStringLiteral("beta");
        gfs::PREFipcka = QStringLiteral("10.0.0.2");
        gfs::PREFport = 7001;
        Prefs p = open();
        QCOMPARE(p.rows(), QStringList({ "alpha", "beta" }));
        // Opening fills the fields from the first saved entry without selecting its row, even
        // though beta is the saved current server.
        QCOMPARE(p.servers->currentIndex(), -1);
        QCOMPARE(p.servers->currentText(), QStringLiteral("alpha"));
        QCOMPARE(p.address->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(p.port->text(), QStringLiteral("7000"));

        // Choosing a row shows its address and port.
        p.choose(1);
        QCOMPARE(p.servers->currentText(), QStringLiteral("beta"));
        QCOMPARE(p.address->text(), QStringLiteral("10.0.0.2"));
        QCOMPARE(p.port->text(), QStringLiteral("7001"));
    }

    void editListAndSave()
    {
        Prefs p = open();
        Prefs::type(p.user, QStringLiteral("jana"));
        Prefs::type(p.timeout, QStringLiteral("4500"));

        p.typeServer("alpha", "10.0.0.1", "7000");
        // Each "+" press appends what the fields hold. The box is left with no row selected, still
        // showing the last name typed.
        Prefs::press(p.add);
        p.typeServer("beta", "10.0.0.2", "7001");
        Prefs::press(p.add);
        p.typeServer("gamma", "10.0.0.3", "7002");
        Prefs::press(p.add);
        QCOMPARE(p.rows(), QStringList({ "alpha", "beta", "gamma" }));
        QCOMPARE(p.servers->currentText(), QStringLiteral("gamma"));
        QCOMPARE(p.servers->currentIndex(), -1);

        // Confirm a change of the second entry: its name and port.
        p.choose(1);
        Prefs::type(p.servers->lineEdit(), QStringLiteral("beta2"));
        Prefs::type(p.port, QStringLiteral("7101"));
        // Confirm writes the fields into the chosen row and into gfs::serverlist at once, before
        // OK is pressed.
        Prefs::press(p.confirm);
        QCOMPARE(gfs::serverlist,
            QStringList({ "alpha****10.0.0.1****7000", "beta2****10.0.0.2****7101",
                "gamma****10.0.0.3****7002" }));
        QCOMPARE(p.servers->currentText(), QStringLiteral("beta2"));

        // Remove the first: the fields show the last entry, not the one that moved up.
        p.choose(0);
        Prefs::press(p.remove);
        QCOMPARE(p.rows(), QStringList({ "beta2", "gamma" }));
        QCOMPARE(p.servers->currentText(), QStringLiteral("gamma"));
        QCOMPARE(p.address->text(), QStringLiteral("10.0.0.3"));
        // None of the edits raised a notice of any kind.
        QCOMPARE(m_notifier.events, QStringList());

        // After the removal no row is selected, so the first row is chosen again; OK then takes
        // the chosen row as the current server.
        p.choose(0);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QTRY_VERIFY(p.window.isNull());
        QCOMPARE(gfs::PREFnazovAKTservera, QStringLiteral("beta2"));
        QCOMPARE(gfs::PREFipcka, QStringLiteral("10.0.0.2"));
        QCOMPARE(gfs::PREFport, 7101);
        QCOMPARE(gfs::PREFmojeMeno, QStringLiteral("jana"));
        QCOMPARE(gfs::PREFpingLIMIT, 4500);
        // The file lists the servers in list order, then the settings section, with a blank line
        // between them.
        QCOMPARE(readAll(settingsPath()),
            kHeader
                + QStringLiteral("<servers>\n"
                                 "     <server name=\"beta2\" ip=\"10.0.0.2\" port=\"7101\" />\n"
                                 "     <server name=\"gamma\" ip=\"10.0.0.3\" port=\"7002\" />\n"
                                 "</servers>\n\n")
                + settingsBlock("jana", "beta2", 4500));
    }

    void removingTheOnlyEntryLeavesNoRow()
    {
        gfs::serverlist = { gfs::serverEntry("solo", "10.0.0.9", "7009") };
        Prefs p = open();
        p.choose(0);
        Prefs::press(p.remove);
        QVERIFY(gfs::serverlist.isEmpty());
        QCOMPARE(p.servers->count(), 0);
        // The fields keep the removed entry's values while the list is empty.
        QCOMPARE(p.servers->currentText(), QStringLiteral("solo"));
        QCOMPARE(p.address->text(), QStringLiteral("10.0.0.9"));
        QCOMPARE(p.port->text(), QStringLiteral("7009"));
        Prefs::press(p.remove);
        Prefs::press(p.confirm);
        // With no row left, Remove and Confirm each only beep.
        QCOMPARE(m_notifier.beeps, 2);
        QVERIFY(gfs::serverlist.isEmpty());

        // OK now writes a file without servers.
        QTest::keyClick(p.address, Qt::Key_Return);
        QTRY_VERIFY(p.window.isNull());
        // An empty list writes no servers section, but the name still shown in the box becomes the
        // default server name.
        QCOMPARE(readAll(settingsPath()), kHeader + settingsBlock("", "solo", 3000));

        // Removed and then typed again, the same server is a typed one that OK keeps.
        gfs::serverlist = { gfs::serverEntry("solo", "10.0.0.9", "7009") };
        Prefs again = open();
        again.choose(0);
        Prefs::press(again.remove);
        QVERIFY(gfs::serverlist.isEmpty());
        // Retyping the port makes the fields a typed server again, and OK appends it to the list.
        Prefs::type(again.port, QStringLiteral("7009"));
        QTest::mouseClick(again.ok, Qt::LeftButton);
        QTRY_VERIFY(again.window.isNull());
        QCOMPARE(gfs::serverlist, QStringList({ "solo****10.0.0.9****7009" }));
    }

    void refusedValues_data()
    {
        QTest::addColumn<QString>("button"); // add, confirm or ok
        QTest::addColumn<QString>("field"); // the control's name
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");

        QTest::newRow("add: blank name") << "add"
                                         << "ComboBox1"
                                         << " "
                                         << "Server name";
        QTest::newRow("add: quote in address") << "add"
                                               << "pserverip"
                                               << "10.0.0.\"1"
                                               << "Server IP";
        QTest::newRow("add: port 70000") << "add"
                                         << "pserverport"
                                         << "70000"
                                         << "Port number";
        QTest::newRow("confirm: separator in name") << "confirm"
                                                    << "ComboBox1"
                                                    << "a****b"
                                                    << "Server name";
        QTest::newRow("confirm: port letters") << "confirm"
                                               << "pserverport"
                                               << "abc"
                                               << "Port number";
        QTest::newRow("ok: frame separator in user") << "ok"
                                                     << "clientname"
                                                     << "x]':'[y"
                                                     << "User name";
        QTest::newRow("ok: ping 0") << "ok"
                                    << "netresptime"
                                    << "0"
                                    << "Network response timeout";
        QTest::newRow("ok: < in address") << "ok"
                                          << "pserverip"
                                          << "<host>"
                                          << "Server IP";
        QTest::newRow("ok: empty address") << "ok"
                                           << "pserverip"
                                           << ""
                                           << "Server IP";
        QTest::newRow("ok: blank name") << "ok"
                                        << "ComboBox1"
                                        << ""
                                        << "Server name";
        QTest::newRow("ok: port 80abc") << "ok"
                                        << "pserverport"
                                        << "80abc"
                                        << "Port number";
        QTest::newRow("ok: ping 1e3") << "ok"
                                      << "netresptime"
                                      << "1e3"
                                      << "Network response timeout";
    }

    void refusedValues()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, says);

        // A one-entry list is saved first, so there is a file whose bytes must survive the refused
        // press.
        gfs::serverlist = { gfs::serverEntry("alpha", "10.0.0.1", "7000") };
        QVERIFY(App()->checkPrefs(true));
        const QString fileBefore = readAll(settingsPath());
        const QStringList listBefore = gfs::serverlist;

        Prefs p = open();
        p.choose(0);
        // A server name is typed into the box's line edit; every other field is found by its
        // object name.
        auto *target = field == QLatin1String("ComboBox1")
            ? p.servers->lineEdit()
            : p.window->findChild<QLineEdit *>(field);
        QVERIFY(target);
        Prefs::type(target, text);
        p.ok->setFocus(); // the focus is elsewhere when the button is pressed

        if (button == QLatin1String("add"))
            Prefs::press(p.add);
        else if (button == QLatin1String("confirm"))
            Prefs::press(p.confirm);
        else
            QTest::mouseClick(p.ok, Qt::LeftButton);

        // Exactly one message is expected, starting with the field's name, and no beep.
        QCOMPARE(m_notifier.messages.size(), 1);
        QVERIFY2(
            m_notifier.messages.first().startsWith(says), qPrintable(m_notifier.messages.first()));
        QCOMPARE(m_notifier.beeps, 0);
        QVERIFY(p.window);
        QVERIFY(p.window->isVisible());
        // After a refused name the focus goes to the server box itself, not to its line edit;
        // every other field gets the focus back itself.
        QWidget *expectedFocus
            = field == QLatin1String("ComboBox1") ? static_cast<QWidget *>(p.servers) : target;
        QCOMPARE(p.window->focusWidget(), expectedFocus);
        // Nothing the press would have changed has changed: the list, the rows, the file, the ping
        // limit of 3000 and the empty user name.
        QCOMPARE(gfs::serverlist, listBefore);
        QCOMPARE(p.rows(), QStringList({ "alpha" }));
        QCOMPARE(readAll(settingsPath()), fileBefore);
        QCOMPARE(gfs::PREFpingLIMIT, 3000);
        QVERIFY(gfs::PREFmojeMeno.isEmpty());
    }

    void cancelKeepsListEditsInMemory()
    {
        gfs::serverlist = { gfs::serverEntry("alpha", "10.0.0.1", "7000") };
        QVERIFY(App()->checkPrefs(true));
        const QString fileBefore = readAll(settingsPath());

        Prefs p = open();
        Prefs::type(p.user, QStringLiteral("someone"));
        p.typeServer("beta", "10.0.0.2", "7001");
        Prefs::press(p.add);
        // Escape closes the window as Cancel does.
        QTest::keyClick(p.user, Qt::Key_Escape);
        QTRY_VERIFY(p.window.isNull());

        // Rows added with "+" stay in gfs::serverlist after Cancel. The user name and the current
        // server are not taken, and the file is not written.
        QCOMPARE(gfs::serverlist,
            QStringList({ "alpha****10.0.0.1****7000", "beta****10.0.0.2****7001" }));
        QVERIFY(gfs::PREFmojeMeno.isEmpty());
        QVERIFY(gfs::PREFnazovAKTservera.isEmpty());
        QCOMPARE(readAll(settingsPath()), fileBefore);

        // The next opening shows the kept list, and its OK writes it.
        Prefs again = open();
        QCOMPARE(again.rows(), QStringList({ "alpha", "beta" }));
        QTest::mouseClick(again.ok, Qt::LeftButton);
        QTRY_VERIFY(again.window.isNull());
        QVERIFY(readAll(settingsPath()).contains(QStringLiteral("name=\"beta\"")));
    }

    // Return in the server box presses OK with what is typed: a saved name keeps the typed
    // address and port, a new name is added to the list first.
    void returnInServerBoxKeepsTypedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("list");

        QTest::newRow("saved name, new address and port")
            << "alpha"
            << "10.0.0.99"
            << "7099" << QStringList({ "alpha****10.0.0.1****7000" });
        QTest::newRow("new name") << "typed"
                                  << "10.0.0.1"
                                  << "7000"
                                  << QStringList({ "alpha****10.0.0.1****7000",
                                         "typed****10.0.0.1****7000" });
    }

    void returnInServerBoxKeepsTypedValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QStringList, list);
        gfs::serverlist = { gfs::serverEntry("alpha", "10.0.0.1", "7000") };
        Prefs p = open();
        // Address and port are typed first, and the name last.
        Prefs::type(p.address, address);
        Prefs::type(p.port, port);
        Prefs::type(p.servers->lineEdit(), name);
        // Return in the server box acts as OK.
        QTest::keyClick(p.servers->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(p.window.isNull());
        QCOMPARE(m_notifier.events, QStringList());
        QCOMPARE(gfs::PREFnazovAKTservera, name);
        QCOMPARE(gfs::PREFipcka, address);
        // The typed address and port become current even for a saved name.
        QCOMPARE(gfs::PREFport, port.toInt());
        // A saved name keeps its stored entry unchanged, while a new name is appended with the
        // typed values.
        QCOMPARE(gfs::serverlist, list);
    }

    // OK keeps a server typed without "+": it is in the file, and so after a restart.
    void okAddsTypedServer()
    {
        Prefs p = open();
        p.typeServer("catalog", "127.0.0.1", "7000");
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QTRY_VERIFY(p.window.isNull());
        QCOMPARE(m_notifier.events, QStringList());

        // Clearing the globals and then reading the file back with checkPrefs(false) shows what a
        // restart would load.
        gfs::resetForTests();
        QVERIFY(App()->checkPrefs(false));
        QCOMPARE(gfs::serverlist, QStringList({ "catalog****127.0.0.1****7000" }));
        QCOMPARE(gfs::PREFnazovAKTservera, QStringLiteral("catalog"));
    }

    // With no server typed, OK saves the user name and ping limit alone.
    void okWithBlankServerSavesOtherValues_data()
    {
        QTest::addColumn<QString>("port");
        // The port as the window shows it, an empty port and a port of blanks. With no name and no
        // address typed, none of them is refused.
        QTest::newRow("port as shown") << "0";
        QTest::newRow("port cleared") << "";
        QTest::newRow("port blank") << "  ";
    }

    void okWithBlankServerSavesOtherValues()
    {
        QFETCH(QString, port);
        Prefs p = open();
        QCOMPARE(p.port->text(), QStringLiteral("0"));
        Prefs::type(p.port, port);
        Prefs::type(p.user, QStringLiteral("jana"));
        Prefs::type(p.timeout, QStringLiteral("4500"));
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QTRY_VERIFY(p.window.isNull());
        QCOMPARE(m_notifier.events, QStringList());
        QVERIFY(gfs::serverlist.isEmpty());
        // No servers section is written, and the default server name is empty.
        QCOMPARE(readAll(settingsPath()), kHeader + settingsBlock("jana", "", 4500));
    }

    // A save that fails leaves the old file whole, names the file and keeps the window open.
    void failedSaveKeepsWindowAndFile()
    {
        gfs::serverlist = { gfs::serverEntry("alpha", "10.0.0.1", "7000") };
        QVERIFY(App()->checkPrefs(true));
        const QString fileBefore = readAll(settingsPath());

        Prefs p = open();
        p.typeServer("a-much-longer-server-name-than-before", "10.0.0.1", "7000");
        Prefs::press(p.add);

        // Files may not grow beyond a few bytes: the new file cannot be written.
        rlimit saved {};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        // 16 bytes is less than kHeader alone, so no settings file can be written while this limit
        // holds.
        tiny.rlim_cur = 16;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tiny) == 0);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);

        QCOMPARE(m_notifier.messages.size(), 1);
        // The message names the settings file by its native path.
        QVERIFY2(m_notifier.messages.first().contains(QDir::toNativeSeparators(settingsPath())),
            qPrintable(m_notifier.messages.first()));
        QVERIFY(p.window);
        QVERIFY(p.window->isVisible());
        QCOMPARE(readAll(settingsPath()), fileBefore);
        // Only the settings file remains in the folder: the failed save left no partial or
        // temporary file beside it.
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::Files), QStringList({ "preferences-client.xml" }));

        // Once writing works again, OK saves.
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QTRY_VERIFY(p.window.isNull());
        QVERIFY(readAll(settingsPath()).contains(QStringLiteral("a-much-longer-server-name")));
    }

    void hoverShowsHintsAndPictures()
    {
        Prefs p = open();
        QCOMPARE(p.hint->text(), QString());
        // Each case pairs a button with its hint and with its resting and hover pictures.
        const struct
        {
            QWidget *button;
            const char *hint;
            const QPixmap *rest;
            const QPixmap *hover;
        } cases[] = { { p.add, "Add as New", pictures::plus1(), pictures::plus0() },
            { p.remove, "Remove", pictures::minus1(), pictures::minus0() },
            { p.confirm, "Confirm", pictures::okmini1(), pictures::okmini0() } };
        for (const auto &c : cases) {
            auto *button = qobject_cast<platform::PictureButton *>(c.button);
            QVERIFY(button);
            // The two pictures must differ, or the swap could not be seen.
            QVERIFY(c.rest && c.hover && c.rest != c.hover);
            QCOMPARE(button->picture(), c.rest);
            // The point (9, 9) lies inside the button. Hover arrives through events, hence
            // QTRY_COMPARE.
            QTest::mouseMove(c.button, QPoint(9, 9));
            QTRY_COMPARE(p.hint->text(), QString::fromLatin1(c.hint));
            QCOMPARE(button->picture(), c.hover);
            // A point of the window away from the three buttons clears the hint and brings the
            // resting picture back.
            QTest::mouseMove(p.window, QPoint(250, 150));
            QTRY_COMPARE(p.hint->text(), QString());
            QCOMPARE(button->picture(), c.rest);
        }

        // A hover picture does not outlive the window's next activation.
        auto *add = qobject_cast<platform::PictureButton *>(p.add);
        QTest::mouseMove(p.add, QPoint(9, 9));
        QTRY_COMPARE(add->picture(), pictures::plus0());
        // Activating another window and then Preferences again puts the add button back to its
        // resting picture.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QCOMPARE(add->picture(), pictures::plus1());
    }

    void selectAllFollowsSearchField()
    {
        Prefs p = open();
        QAction *selectAll = Menu::EditSelectAll();
        // The action is enabled first, so the following check shows that enableMenuItems itself
        // disabled it.
        selectAll->setEnabled(true);
        emit Menu::instance()->enableMenuItems();
        QVERIFY(!selectAll->isEnabled()); // no search field has the focus

        QLineEdit searchField;
        // With a search field set in vyberVsetkoEF, the same signal enables Select All.
        App()->vyberVsetkoEF = &searchField;
        emit Menu::instance()->enableMenuItems();
        QVERIFY(selectAll->isEnabled());
        // Cleared before searchField is destroyed at the end of this function, so that later tests
        // do not see it.
        App()->vyberVsetkoEF.clear();
    }

    void selectAllBackInMainWindowAfterPreferences()
    {
        // The Edit menu opened while Preferences is in front and no search field has the
        // focus: Select All is disabled.
        mainWind *w = openWindow();
        Prefs p = open();
        QMenu *edit = Menu::instance()->menu(QStringLiteral("UntitledMenu2"));
        QAction *selectAll = Menu::EditSelectAll();
        // Popping the menu up lets it update its items. isEnabled, read after the menu is hidden,
        // gives the state the user would have seen.
        const auto openEdit = [&] {
            edit->popup(QPoint(0, 0));
            edit->hide();
            return selectAll->isEnabled();
        };
        QVERIFY(!openEdit());

        // Cancel, then a click into the main window's search field: the Edit menu opened
        // there offers Select All again.
        QTest::mouseClick(p.cancel, Qt::LeftButton);
        // Cancel may hide the window or delete it; either is accepted.
        QTRY_VERIFY(!p.window || !p.window->isVisible());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->searchField(), Qt::LeftButton);
        // The click sets the main window's search field in vyberVsetkoEF, and Select All then
        // follows it.
        QTRY_VERIFY(App()->vyberVsetkoEF == w->searchField());
        QVERIFY(openEdit());
    }

    // A first start: no settings file, the setup message, then the Preferences window,
    // where the user types the catalog server and presses OK; Connect to Server then
    // fills the databases list.
    void newUsersRoad()
    {
        // The sample catalog folder holds three catalogs, which the databases list must show
        // later. listen(0) takes any free port.
        peer::CatalogPeer server;
        QCOMPARE(server.addCatalogFolder(testsupport::sampleCatalogFolder()), 3);
        QVERIFY(server.listen(0));
        const QString port = QString::number(server.port());
        QVERIFY(!QFile::exists(settingsPath()));
        // With no settings file, opening writes one with the default values, shows the setup
        // message and opens Preferences.
        App()->Event_Open();
        QCOMPARE(readAll(settingsPath()), kHeader + settingsBlock("", "", 3000));
        // Only the setup message, which tells the road that follows: a connection to no
        // server at all is not reported.
        QCOMPARE(m_notifier.messages.size(), 1);
        const QString setup = m_notifier.messages.first();
        QVERIFY(setup.startsWith(apptexts::msg_needtosetup()));
        for (const QString &step : { prefsW::tit_preferences(), QStringLiteral("press OK"),
                 QStringLiteral("Server > ") + Menu::ServerConnect()->text() })
            QVERIFY2(setup.contains(step), qPrintable(step));
        QVERIFY(prefsW::exists());
        Prefs p(prefsW::instance());
        QVERIFY(QTest::qWaitForWindowActive(p.window));

        // As the message says: the server typed, OK pressed (without "+").
        Prefs::type(p.user, QStringLiteral("newcomer"));
        p.typeServer("catalog", "127.0.0.1", port);
        QTest::mouseClick(p.ok, Qt::LeftButton);
        QTRY_VERIFY(p.window.isNull());

        QCOMPARE(gfs::PREFipcka, QStringLiteral("127.0.0.1"));
        // The port typed is the one the catalog server listens on.
        QCOMPARE(gfs::PREFport, server.port());
        QCOMPARE(readAll(settingsPath()),
            kHeader
                + QStringLiteral("<servers>\n"
                                 "     <server name=\"catalog\" ip=\"127.0.0.1\" port=\"%1\" />\n"
                                 "</servers>\n\n")
                      .arg(port)
                + settingsBlock("newcomer", "catalog", 3000));

        mainWind *window = gfs::mnws.value(0);
        QVERIFY(window);
        QVERIFY(window->datasList()->topLevelItemCount() == 0);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        Menu::ServerConnect()->trigger();
        QTRY_COMPARE(window->datasList()->topLevelItemCount(), 3);
        // The last frame the server received carries the user name typed in Preferences.
        QCOMPARE(server.received.last().field(3), QStringLiteral("newcomer"));
        // The global socket and ping timer are deleted here, before the server is destroyed at the
        // end of the function.
        delete gfs::mojTCPsocketx.data();
        delete gfs::mojPingTimer.data();
    }
};

// QTEST_MAIN builds the application object and runs the private slots, with init and cleanup
// around each test.
QTEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
