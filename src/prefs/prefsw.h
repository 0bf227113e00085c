#pragma once
// The single Preferences window: the user name, the ping limit, the default server and
// the list of saved servers, written to the settings file by OK.
#include "prefs/prefsvalidation.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class PictureButton;
}

class prefsW : public QWidget
{
    Q_OBJECT
public:
    // The one Preferences window, created (and shown) on first use.
    static prefsW *instance();
    static bool exists();

    static QString tit_preferences();
    static QString st_username();
    static QString st_networktimeout();
    static QString st_microseconds();
    static QString st_servers();
    static QString st_serverip();
    static QString st_portnumber();
    static QString st_sl_remove();
    static QString st_sl_addnew();
    static QString st_sl_confirm();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

public:
    ~prefsW() override;

private:
    prefsW();
    void Layout();
    void CreateControls();
    void Event_Open();
    void Event_EnableMenuItems();

    // Refills the server combo box from gfs::serverlist and shows entry `index`.
    void obcerstvicombo(qint32 index);
    void ComboBox1_Change(int row);
    void sersplus_MouseDown();
    void sersminus_MouseDown();
    void sersedit_MouseDown();
    void PushButton1_Action();
    void PushButton2_Action();

    // The chosen row when gfs::serverlist has an entry for it, else -1.
    int selectedEntry() const;
    // The entry built from the name, address and port fields, or empty (after telling
    // the user why) when one of them is refused.
    QString typedEntry();
    QWidget *fieldWidget(prefsvalidation::Field field) const;
    // Tells the user why a value is refused and puts the focus on its field; true if refused.
    bool refuse(const std::optional<prefsvalidation::Refusal> &refusal);
    QLineEdit *addField(const char *name, const QRect &geometry, int pointSize);
    QLabel *addLabel(
        const char *name, const QRect &geometry, const QString &text, Qt::Alignment alignment);
    platform::PictureButton *addPictureButton(const char *name, int left, const QPixmap *(*rest)(),
        const QPixmap *(*hover)(), QString (*hint)());

    const QPixmap *m_backdrop = nullptr;
    QLineEdit *clientname = nullptr;
    QLineEdit *netresptime = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *pserverip = nullptr;
    QLineEdit *pserverport = nullptr;
    platform::PictureButton *sersplus = nullptr;
    platform::PictureButton *sersminus = nullptr;
    platform::PictureButton *sersedit = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText1 = nullptr;
    // Set while the server box's typed name is being matched to a row (see CreateControls).
    bool m_nameTypingEnds = false;
    // The entry Remove took out of the list, leaving it empty, while the fields show it.
    QString m_removedEntry;
};
