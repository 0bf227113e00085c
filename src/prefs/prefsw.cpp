/*
 * Builds and runs the single Preferences window. On opening it copies the gfs preference values
 * into its fields and fills the server box from gfs::serverlist. Add as New, Remove and Confirm
 * change that list in place, then refill the box through obcerstvicombo. OK checks each field
 * through prefsvalidation, adds a typed server not yet listed, writes the fields back to the gfs
 * values and asks App()->checkPrefs to save; the window closes only when saving succeeds. Two
 * members, m_nameTypingEnds and m_removedEntry, carry state between the box's signals and the
 * buttons.
 */
#include "prefs/prefsw.h"

#include "app/app.h"
#include "app/menu.h"
#include "platform/loc.h"
#include "platform/notifier.h"
#include "platform/numbers.h"
#include "platform/picturebutton.h"
#include "platform/text.h"
#include "prefs/prefsvalidation.h"
#include "prefs/safepicture.h"
#include "resources/pictures.h"
#include "settings/gfs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>
#include <exception>

using prefsvalidation::Field;

// A guarded pointer: it turns null once the window, which deletes itself on close, is destroyed,
// so instance() then builds a new one.
static QPointer<prefsW> s_prefsWindow;

prefsW *prefsW::instance()
{
    if (!s_prefsWindow) {
        s_prefsWindow = new prefsW;
        // Shown only when created; a later call returns the existing window without showing it
        // again.
        s_prefsWindow->show();
    }
    return s_prefsWindow;
}

bool prefsW::exists()
{
    return !s_prefsWindow.isNull();
}

QString prefsW::tit_preferences()
{
    return platform::loc("prefsW.tit_preferences", "Settings");
}

QString prefsW::st_username()
{
    return platform::loc("prefsW.st_username", "User name");
}

QString prefsW::st_networktimeout()
{
    return platform::loc("prefsW.st_networktimeout", "Network response timeout");
}

QString prefsW::st_microseconds()
{
    return platform::loc("prefsW.st_microseconds", "microseconds");
}

QString prefsW::st_servers()
{
    return platform::loc("prefsW.st_servers", "Servers");
}

QString prefsW::st_serverip()
{
    return platform::loc("prefsW.st_serverip", "Server IP");
}

QString prefsW::st_portnumber()
{
    return platform::loc("prefsW.st_portnumber", "Port number");
}

QString prefsW::st_sl_remove()
{
    return platform::loc("prefsW.st_sl_remove", "Remove");
}

QString prefsW::st_sl_addnew()
{
    return platform::loc("prefsW.st_sl_addnew", "Add as New");
}

QString prefsW::st_sl_confirm()
{
    return platform::loc("prefsW.st_sl_confirm", "Confirm");
}

// Field n (from 1) of server entry i.
static QString entryField(qsizetype i, int n)
{
    // The window uses field 1 as the name shown in the box, field 2 as the address and field 3 as
    // the port.
    return platform::textField(gfs::serverlist.at(i), gfs::kServerFieldSeparator, n);
}

prefsW::prefsW()
{
    // Closing deletes the window, which nulls s_prefsWindow, so the next instance() reads the
    // current settings afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prefsW"));
    Layout();
    CreateControls();
    // Must follow CreateControls, since it writes the saved values into the fields, and Layout,
    // whose fixed size it uses to centre the window.
    Event_Open();
    // The handler runs for every menu update while this window lives, but acts only when the
    // window is active.
    connect(Menu::instance(), &Menu::enableMenuItems, this, &prefsW::Event_EnableMenuItems);
}

// The fields are destroyed after this window's own part; the focus leaving them then must
// not reach this window's handlers.
prefsW::~prefsW()
{
    // findChildren searches recursively, so the combo box's own line edit, with its two
    // editingFinished handlers, is disconnected as well.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        disconnect(field, nullptr, this, nullptr);
}

void prefsW::Layout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The fixed size is also what Event_Open centres on the screen.
    setFixedSize(500, 265);
    setWindowTitle(tit_preferences());
    // May be null when the picture is missing; paintEvent then draws nothing.
    m_backdrop = prefsdetail::optionalPicture(&pictures::wbgpreferences);
}

QLineEdit *prefsW::addField(const char *name, const QRect &geometry, int pointSize)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setAlignment(Qt::AlignCenter);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont f = field->font();
    f.setPointSize(pointSize);
    field->setFont(f);
    QPalette p = field->palette();
    // Fixed white background and black text, whatever the system palette.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    field->setPalette(p);
    return field;
}

QLabel *prefsW::addLabel(
    const char *name, const QRect &geometry, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // Vertical centring is always added to the horizontal alignment the caller gives.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Plain text, so a translated string is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}

platform::PictureButton *prefsW::addPictureButton(const char *name, int left,
    const QPixmap *(*rest)(), const QPixmap *(*hover)(), QString (*hint)())
{
    auto *button = new platform::PictureButton(this);
    const QPixmap *restPicture = prefsdetail::optionalPicture(rest);
    button->setPicture(restPicture);
    button->setHoverPairs({ { restPicture, prefsdetail::optionalPicture(hover) } });
    button->setObjectName(QString::fromLatin1(name));
    // All three server buttons sit on the server row at top 98, 18 by 18; only their left edge
    // differs (Remove 304, Add 329, Confirm 354).
    button->setGeometry(left, 98, 18, 18);
    button->setToolTip(hint());
    connect(button, &platform::PictureButton::mouseEntered, this, [this, button, hint] {
        button->showHover();
        // The hint label shows the button's text only while the pointer is over it; hint() is
        // called again on each entry.
        StaticText1->setText(hint());
    });
    connect(button, &platform::PictureButton::mouseExited, this, [this, button] {
        button->showResting();
        StaticText1->clear();
    });
    return button;
}

void prefsW::CreateControls()
{
    clientname = addField("clientname", QRect(164, 14, 200, 22), 12);
    netresptime = addField("netresptime", QRect(245, 55, 55, 22), 11);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(164, 96, 130, 22);
    // The box also reports a row as activated when its typed text matches a saved name and
    // the typing ends (Return, or the focus leaving); that must not replace the address and
    // port being typed. The box's own handler runs between these two, so the flag marks it.
    auto *nameField = new QLineEdit;
    // Slots run in the order they were connected, so this one runs before the handler the box adds
    // in setLineEdit, and the reset connected after it runs last.
    connect(nameField, &QLineEdit::editingFinished, this, [this] { m_nameTypingEnds = true; });
    ComboBox1->setLineEdit(nameField);
    connect(nameField, &QLineEdit::editingFinished, this, [this] { m_nameTypingEnds = false; });
    // No completer, so typed text is never completed to a saved name.
    ComboBox1->setCompleter(nullptr);
    // Return does not add the typed name as a row; the list changes only through the picture
    // buttons.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // activated comes only from the user, so the refills in obcerstvicombo never overwrite the
    // address and port.
    connect(ComboBox1, &QComboBox::activated, this, &prefsW::ComboBox1_Change);

    pserverip = addField("pserverip", QRect(164, 138, 180, 26), 14);
    pserverport = addField("pserverport", QRect(164, 182, 130, 22), 12);
    for (QLineEdit *field : { nameField, pserverip, pserverport })
        connect(field, &QLineEdit::textEdited, this, [this] { m_removedEntry.clear(); });

    StaticText1 = addLabel("StaticText1", QRect(380, 96, 100, 20), QString(), Qt::AlignLeft);
    QFont hintFont = StaticText1->font();
    hintFont.setPointSize(10);
    StaticText1->setFont(hintFont);

    sersplus = addPictureButton(
        "sersplus", 329, &pictures::plus1, &pictures::plus0, &prefsW::st_sl_addnew);
    sersminus = addPictureButton(
        "sersminus", 304, &pictures::minus1, &pictures::minus0, &prefsW::st_sl_remove);
    sersedit = addPictureButton(
        "sersedit", 354, &pictures::okmini1, &pictures::okmini0, &prefsW::st_sl_confirm);
    connect(sersplus, &platform::PictureButton::mousePressed, this, &prefsW::sersplus_MouseDown);
    connect(sersminus, &platform::PictureButton::mousePressed, this, &prefsW::sersminus_MouseDown);
    connect(sersedit, &platform::PictureButton::mousePressed, this, &prefsW::sersedit_MouseDown);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(400, 225, 80, 20);
    // keyPressEvent also sends Return and Enter here.
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &prefsW::PushButton1_Action);

    PushButton2 = new QPushButton(gfs::buttcap_cancel(), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(308, 225, 80, 20);
    connect(PushButton2, &QPushButton::clicked, this, &prefsW::PushButton2_Action);

    const Qt::Alignment right = Qt::AlignRight;
    const QString colon = QStringLiteral(":");
    addLabel("StaticText2", QRect(20, 14, 140, 22), st_username() + colon, right);
    addLabel("StaticText3", QRect(20, 55, 220, 22), st_networktimeout() + colon, right);
    addLabel("StaticText4", QRect(20, 96, 140, 22), st_servers() + colon, right);
    addLabel("StaticText5", QRect(307, 55, 140, 22), st_microseconds() + colon, Qt::AlignLeft);
    addLabel("StaticText6", QRect(20, 138, 140, 22), st_serverip() + colon, right);
    addLabel("StaticText7", QRect(20, 182, 140, 22), st_portnumber() + colon, right);

    setTabOrder(clientname, netresptime);
    setTabOrder(netresptime, ComboBox1);
    setTabOrder(ComboBox1, pserverip);
    setTabOrder(pserverip, pserverport);
    setTabOrder(pserverport, PushButton1);
    setTabOrder(PushButton1, PushButton2);
}

void prefsW::Event_Open()
{
    // Centred on the main screen; the content area is placed, as a window's bounds are.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Example: a 1920 by 1080 screen at (0, 0) and the 500 by 265 window give left 1920/2 -
        // 250 = 710 and top floor(540 - 132.5) = 407.
        const int left = area.left() + int(std::floor(area.width() / 2.0 - width() / 2.0));
        const int top = area.top() + int(std::floor(area.height() / 2.0 - height() / 2.0));
        setGeometry(left, top, width(), height());
    }
    setWindowTitle(tit_preferences());

    clientname->setText(gfs::PREFmojeMeno);
    netresptime->setText(QString::number(gfs::PREFpingLIMIT));
    // Name, address and port first come from the saved default server's preference values, not
    // from the list.
    ComboBox1->setEditText(gfs::PREFnazovAKTservera);
    pserverip->setText(gfs::PREFipcka);
    pserverport->setText(QString::number(gfs::PREFport));
    // With a saved list, entry 0 then replaces the name, address and port just set.
    if (!gfs::serverlist.isEmpty())
        obcerstvicombo(0);
}

void prefsW::obcerstvicombo(qint32 index)
{
    {
        // The blocker keeps the clearing and refilling from emitting anything to this window or
        // other listeners.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        for (qsizetype i = 0; i < gfs::serverlist.size(); ++i)
            ComboBox1->addItem(entryField(i, 1));
        // No row is current after a refill; selectedEntry gives -1 until the user picks one.
        ComboBox1->setCurrentIndex(-1);
    }
    if (index < 0 || index >= gfs::serverlist.size())
        return;
    // An index in range shows that entry's name, address and port; any other index, such as -1,
    // leaves the address and port fields as they were.
    ComboBox1->setEditText(entryField(index, 1));
    pserverip->setText(entryField(index, 2));
    pserverport->setText(entryField(index, 3));
}

int prefsW::selectedEntry() const
{
    const int row = ComboBox1->currentIndex();
    // A row beyond gfs::serverlist also gives -1.
    return row >= 0 && row < gfs::serverlist.size() ? row : -1;
}

void prefsW::ComboBox1_Change(int row)
{
    // Example: typing a saved name and pressing Return emits activated while m_nameTypingEnds is
    // true, so the address and port being typed stay.
    if (m_nameTypingEnds || row < 0 || row != ComboBox1->currentIndex()
        || row >= gfs::serverlist.size())
        return;
    // The box already shows the row's name; only the address and port are copied.
    pserverip->setText(entryField(row, 2));
    pserverport->setText(entryField(row, 3));
}

QWidget *prefsW::fieldWidget(Field field) const
{
    // Any Field value not listed gives nullptr, and refuse then only shows the message.
    switch (field) {
    case Field::UserName:
        return clientname;
    case Field::PingLimit:
        return netresptime;
    case Field::ServerName:
        return ComboBox1;
    case Field::Address:
        return pserverip;
    case Field::Port:
        return pserverport;
    }
    return nullptr;
}

bool prefsW::refuse(const std::optional<prefsvalidation::Refusal> &refusal)
{
    if (!refusal)
        return false;
    platform::message(refusal->message);
    if (QWidget *widget = fieldWidget(refusal->field)) {
        // Focus and a full selection let the user type over the refused value; for the box, its
        // line edit is selected.
        widget->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->lineEdit()->selectAll();
    }
    // true tells the caller to stop; false, for no refusal, lets it go on.
    return true;
}

QString prefsW::typedEntry()
{
    // The box's typed text, so a name not in the list is checked as typed.
    const QString name = ComboBox1->currentText();
    const QString address = pserverip->text();
    const QString port = pserverport->text();
    // An empty result means refused, the message already shown; callers test for it.
    if (refuse(prefsvalidation::checkServer(name, address, port)))
        return QString();
    return gfs::serverEntry(name, address, port);
}

void prefsW::sersplus_MouseDown()
{
    const QString entry = typedEntry();
    if (entry.isEmpty())
        return;
    gfs::serverlist.append(entry);
    // The refill then shows the appended entry, the last in the list.
    obcerstvicombo(qint32(gfs::serverlist.size() - 1));
}

void prefsW::sersminus_MouseDown()
{
    const int n = selectedEntry();
    // Remove needs a row picked from the box's list; with none, only a beep.
    if (n < 0) {
        platform::beep();
        return;
    }
    const QString removed = gfs::serverlist.takeAt(n);
    if (!gfs::serverlist.isEmpty()) {
        // The box then shows the last remaining entry, not the neighbour of the removed row:
        // removing row 0 of three shows the new row 1.
        obcerstvicombo(qint32(gfs::serverlist.size() - 1));
        return;
    }
    // The list is empty: no row is left to choose; the fields keep the removed values, which
    // OK does not put back unless the user types in them.
    m_removedEntry = removed;
    const QString name = ComboBox1->currentText();
    obcerstvicombo(-1);
    // Set back after the refill, so the removed server's name stays in view with its address and
    // port.
    ComboBox1->setEditText(name);
}

void prefsW::sersedit_MouseDown()
{
    const int n = selectedEntry();
    if (n < 0) {
        platform::beep();
        return;
    }
    const QString entry = typedEntry();
    if (entry.isEmpty())
        return;
    // The row is replaced in place, keeping its position in the list.
    gfs::serverlist[n] = entry;
    obcerstvicombo(n);
}

// The entry of the server named `name`, or -1.
static qsizetype entryNamed(const QString &name)
{
    // The first match wins; names are compared through platform::textEquals.
    for (qsizetype i = 0; i < gfs::serverlist.size(); ++i)
        if (platform::textEquals(entryField(i, 1), name))
            return i;
    return -1;
}

void prefsW::PushButton1_Action()
{
    // User name first, then ping limit; the first refusal stops OK with the window open and that
    // field focused.
    if (refuse(prefsvalidation::checkUserName(clientname->text()))
        || refuse(prefsvalidation::checkPingLimit(netresptime->text())))
        return;
    // A server typed but not added to the list is added now, as Add as New would, so the
    // file keeps it; all three fields blank leave no server to store. The entry the user
    // has just removed, still shown untouched in the fields, is not put back.
    if (!prefsvalidation::serverIsBlank(
            ComboBox1->currentText(), pserverip->text(), pserverport->text())) {
        // The typed server is checked even when its name is already listed; a refusal keeps the
        // window open.
        const QString entry = typedEntry();
        if (entry.isEmpty())
            return;
        // Example: with A and B listed, typing C with an address and port and pressing OK appends
        // C, and it is saved as the default server.
        if (entryNamed(ComboBox1->currentText()) < 0 && entry != m_removedEntry) {
            gfs::serverlist.append(entry);
            obcerstvicombo(qint32(gfs::serverlist.size() - 1));
        }
    }
    try {
        // The gfs values are set before saving, so if saving fails they keep the new values while
        // the window stays open.
        gfs::PREFnazovAKTservera = ComboBox1->currentText();
        gfs::PREFipcka = pserverip->text();
        gfs::PREFport = platform::leadingInt32(pserverport->text());
        gfs::PREFmojeMeno = clientname->text();
        gfs::PREFpingLIMIT = platform::leadingInt32(netresptime->text());
        QString error;
        if (!App()->checkPrefs(true, &error)) {
            platform::message(platform::loc("prefsW.msg_savefailed",
                "The settings could not be saved to "
                "\"%1\": %2\nThe previous settings "
                "file was left unchanged.")
                                  .arg(QDir::toNativeSeparators(App()->settingsPath()), error));
            return;
        }
        // Closing deletes the window.
        close();
    } catch (const std::exception &) {
        platform::message(QStringLiteral("prefsW.okc.mousedown"));
    }
}

void prefsW::PushButton2_Action()
{
    // Cancel drops the field edits only; changes the list buttons made to gfs::serverlist stay.
    close();
}

void prefsW::Event_EnableMenuItems()
{
    // Only the active window sets the menu state; an inactive one leaves Select All to whichever
    // window is active.
    if (!isActiveWindow())
        return;
    if (QAction *selectAll = Menu::EditSelectAll())
        selectAll->setEnabled(!App()->vyberVsetkoEF.isNull());
}

void prefsW::paintEvent(QPaintEvent *)
{
    // No backdrop: the window's default background shows.
    if (!m_backdrop)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_backdrop);
}

// Return presses OK, the default button; Escape presses Cancel.
void prefsW::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() emits clicked, so Return runs the whole OK path, checks included, even while
        // focus is in a field.
        PushButton1->click();
        return;
    case Qt::Key_Escape:
        PushButton2->click();
        return;
    default:
        // Other keys go to the base handler.
        QWidget::keyPressEvent(event);
    }
}

// Each activation repaints the whole window: the picture buttons show their rest pictures.
void prefsW::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        for (platform::PictureButton *button : { sersplus, sersminus, sersedit })
            button->showResting();
        update();
    }
}
