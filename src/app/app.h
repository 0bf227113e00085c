#pragma once
// The application object: start-up, the application-level menu commands, the
// handler of failures nothing else caught, and the state shared through it.
// Start-up and the commands that open windows (Event_Open, bindMenus and the three window
// actions) are defined in startup/startup.cpp, above the windows; the rest, in app.cpp, is
// what the windows may use.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>

class app : public QObject
{
    Q_OBJECT
public:
    static app *instance();

    // Names of the server's databases as shown, and their identifiers, index-aligned.
    QStringList remdatabases;
    QStringList remdatabasespaths;
    // The field that Edit > Select All applies to, while it has the focus.
    QPointer<QLineEdit> vyberVsetkoEF;

    // The folder that holds the settings file; the executable's folder unless set.
    QString settingsFolder() const;
    void setSettingsFolder(const QString &folder) { m_settingsFolder = folder; }
    QString settingsPath() const;

    // Whether closing the last main window quits (true in the program, false in tests).
    bool quitOnLastMainWindow = false;
    // What Quit does: ends the event loop. Tests record the request in its place.
    std::function<void()> endEventLoop;

    // Binds the window commands of the menu bar, reads or writes the settings and opens the
    // first main window.
    void Event_Open();
    void Event_EnableMenuItems();
    // true: handled, the program goes on; false: the program must end.
    bool Event_UnhandledException(const std::exception &failure);
    bool _FileQuit_Action();
    bool _FileNewDBWindow_Action();
    bool _WindowAboutCredits_Action();
    bool _EditPreferences_Action();

    // Writes (write true, or the file is missing) and/or reads the settings file.
    // A write that fails leaves the old file whole and returns false with the reason
    // in *error; a read that fails throws platform::NilObjectFailure.
    bool checkPrefs(bool write, QString *error = nullptr);

    // Called by a main window after it removed itself from gfs::mnws.
    void mainWindowClosed();

    // Forgets the shared lists and puts Quit back to ending the event loop (for tests).
    void resetForTests();

private:
    app();
    void bindMenus();
    void findDefaultServer();
    void setMenuTexts();

    QString m_settingsFolder;
    bool m_windowCommandsBound = false;
};

// The application object.
app *App();
