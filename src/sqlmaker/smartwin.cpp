/*
 * Builds and runs the SQL maker window, a fixed-place form of eight criterion rows, each a check
 * box that enables its own controls. The constructor lays out the controls, binds their signals,
 * fills fields and popups, then puts the current moment into both date lines. Because the
 * textChanged and currentIndexChanged connections exist before that filling, each fill already
 * rebuilds the condition. From then on every tick, field edit, popup change or case toggle goes
 * through vytvorfrazu, which reads criteria() into buildCondition and shows the result in
 * SQLfraza. The button rebuilds once more before handing the text to the live target.
 */
#include "sqlmaker/smartwin.h"

#include "platform/dates.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "sqlmaker/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

using sqlmaker::CaseToggle;
using sqlmaker::KeyField;

namespace {

// A QPointer, so it turns null once the delete-on-close window is actually destroyed; m_closed
// covers the span between an accepted close and that deletion.
QPointer<smartwin> s_instance;

// The window's height when it is built; the condition field and the button follow the rest.
constexpr int kBaseHeight = 412;
// 286 plus 74 puts the bottom of the condition field at 360 at base height; resizeEvent adds the
// growth to this and to kButtonTop, so a window 500 tall gets a field 162 tall and the button at
// 460.
constexpr int kConditionHeight = 74;
constexpr int kButtonTop = 372;

// Object names of the six date fields, in the same year-to-second order as the cdw and mdw
// indexes.
const char *const kCreatedNames[6] = { "cdwYYYY", "cdwMM", "cdwDD", "cdwh", "cdwm", "cdws" };
const char *const kModifiedNames[6] = { "mdwYYYY", "mdwMM", "mdwDD", "mdwh", "mdwm", "mdws" };
// Column places shared by both date lines: index i gives the i-th part's left edge and width, so
// the month field spans 85 to 110.
const int kDateLefts[6] = { 43, 85, 117, 154, 182, 211 };
const int kDateWidths[6] = { 35, 25, 22, 22, 22, 22 };

// Creates a W as a child of parent, names it and places it. Coordinates are always the window's,
// so the parent's position is subtracted for a child of a placard, and the parent must already be
// placed when this runs.
template <typename W>
W *make(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    // Places are given in the window's coordinates, also inside a placard.
    const QPoint origin = parent->isWindow() ? QPoint() : parent->pos();
    widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return widget;
}

// Keeps the widget's font family but forces the pixel size and a plain style.
void setTextSize(QWidget *widget, int size)
{
    QFont font = widget->font();
    // Sizes in pixels, as the form's fixed places were laid out for.
    font.setPixelSize(size);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    widget->setFont(font);
}

// Every row check box is 20 by 20 and starts unticked, matching the disabled state in which
// textField and popup create the row controls.
QCheckBox *checkBox(QWidget *parent, const char *name, int left, int top)
{
    auto *box = make<QCheckBox>(parent, name, left, top, 20, 20);
    box->setChecked(false);
    // Reached by Tab; a click ticks it without taking the focus from the row being edited.
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

QFrame *placard(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *frame = make<QFrame>(parent, name, left, top, width, height);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

// A one-line field 18 high, created disabled so it works only once its row is ticked. A maxLength
// of 0 leaves the field's own limit; the date fields pass 4 for the year and 2 for the other
// parts.
template <typename F = QLineEdit>
F *textField(QWidget *parent, const char *name, int left, int top, int width, int maxLength = 0)
{
    auto *field = make<F>(parent, name, left, top, width, 18);
    setTextSize(field, 10);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    field->setEnabled(false);
    return field;
}

QComboBox *popup(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *box = make<QComboBox>(parent, name, left, top, width, 18);
    setTextSize(box, 10);
    box->setEnabled(false);
    return box;
}

// The alignment passed in sets only the horizontal part, because vertical centring is always
// added.
void label(QWidget *parent, const char *name, int left, int top, int width, const char *text,
    Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = make<QLabel>(parent, name, left, top, width, 20);
    setTextSize(label, 11);
    label->setTextFormat(Qt::PlainText);
    label->setText(QLatin1String(text));
    label->setAlignment(align | Qt::AlignVCenter);
}

void separator(QWidget *parent, const char *name, int left, int top)
{
    auto *line = make<QFrame>(parent, name, left, top, 150, 4);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

// Replaces the items and selects the first; each change of the current index emits
// currentIndexChanged, which bindEvents ties to vytvorfrazu.
void fillPopup(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
}

// A held Control or Meta marks a shortcut, which both field handlers leave alone; on macOS Qt
// reports Command as ControlModifier.
bool hasCommandModifier(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

smartwin *smartwin::instance()
{
    // A closed window deletes itself later; until then it no longer counts.
    if (!s_instance || s_instance->m_closed) {
        // The new window is shown at once, so a caller's later Show() only raises and activates
        // it.
        s_instance = new smartwin;
        s_instance->show();
    }
    return s_instance;
}

bool smartwin::exists()
{
    // All three must hold. Qt still counts a minimized window as visible, so a minimized SQL maker
    // exists.
    return s_instance && !s_instance->m_closed && s_instance->isVisible();
}

smartwin::smartwin()
    : QDialog(nullptr)
{
    // With no parent the window is top-level; an accepted close deletes it later rather than at
    // once.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    nazovField_Open();
    visPopup_Open();
    sizPopup_Open();
    sizeField_Open();
    cdPopup_Open();
    mdPopup_Open();
    cestaField_Open();
    Event_Open();
}

void smartwin::Layout()
{
    setWindowTitle(QStringLiteral("SQL maker"));
    setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The width is fixed at 260, while the height may grow from kBaseHeight up to 1000.
    setSizeGripEnabled(false);
    setMinimumSize(260, kBaseHeight);
    setMaximumSize(260, 1000);
    resize(260, kBaseHeight);
}

void smartwin::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    bindEvents();
}

void smartwin::_CreateControls0()
{
    // Each placard is created before its check boxes so that make can subtract the placard's
    // position from their window coordinates.
    Placard1 = placard(this, "Placard1", 0, 0, 41, 270);
    nRadio = checkBox(Placard1, "nRadio", 20, 7);
    visRadio = checkBox(Placard1, "visRadio", 20, 38);
    sizRadio = checkBox(Placard1, "sizRadio", 20, 68);
    cdRadio = checkBox(Placard1, "cdRadio", 20, 101);
    mdRadio = checkBox(Placard1, "mdRadio", 20, 156);
    mtRadio = checkBox(Placard1, "mtRadio", 20, 210);
    cestaRadio = checkBox(Placard1, "cestaRadio", 20, 244);
    Placard2 = placard(this, "Placard2", 105, 209, 22, 22);
    // Window point (107,210) inside Placard2 at (105,209) puts the creator check box at (2,1) in
    // that placard, beside the type field rather than in the left column.
    mcRadio = checkBox(Placard2, "mcRadio", 107, 210);

    separator(this, "Separator1", 20, 31);
    separator(this, "Separator2", 20, 60);
    separator(this, "Separator3", 20, 93);
    separator(this, "Separator4", 22, 147);
    separator(this, "Separator5", 20, 202);
    separator(this, "Separator6", 18, 236);

    nazovField = textField(this, "nazovField", 43, 8, 155);
    caser = make<CaseToggle>(this, "caser", 203, 12, 10, 10);
    // Both toggles start case-insensitive. criteria() treats any picture other than this exact
    // object as case-sensitive.
    caser->setPicture(sqlmaker::caseInsensitivePicture());
    visPopup = popup(this, "visPopup", 43, 40, 80);
    sizPopup = popup(this, "sizPopup", 43, 70, 80);
    sizeField = textField(this, "sizeField", 130, 70, 110);
    cdPopup = popup(this, "cdPopup", 43, 103, 120);
    for (int i = 0; i < 6; ++i)
        cdw[i] = textField<KeyField>(
            this, kCreatedNames[i], kDateLefts[i], 124, kDateWidths[i], i == 0 ? 4 : 2);
    mdPopup = popup(this, "mdPopup", 43, 157, 120);
    for (int i = 0; i < 6; ++i)
        mdw[i] = textField<KeyField>(
            this, kModifiedNames[i], kDateLefts[i], 179, kDateWidths[i], i == 0 ? 4 : 2);
    mType = textField<KeyField>(this, "mType", 43, 212, 55);
    // The type and creator fields start with a sample text that tick never clears or restores,
    // because their rows name no placeholder field.
    mType->setText(QStringLiteral("MacType"));
    mCreator = textField<KeyField>(this, "mCreator", 130, 213, 70);
    mCreator->setText(QStringLiteral("MacCreator"));
    cestaField = textField(this, "cestaField", 43, 246, 155);
    cestaCaser = make<CaseToggle>(this, "cestaCaser", 203, 249, 10, 10);
    cestaCaser->setPicture(sqlmaker::caseInsensitivePicture());

    SQLfraza = make<QPlainTextEdit>(this, "SQLfraza", 20, 286, 220, kConditionHeight);
    setTextSize(SQLfraza, 10);
    // Tab leaves the field instead of typing a tab. Any text typed here by hand is replaced at the
    // next rebuild.
    SQLfraza->setTabChangesFocus(true);
    SQLfraza->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SQLfraza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    PushButton1 = make<QPushButton>(this, "PushButton1", 20, kButtonTop, 220, 20);
    PushButton1->setText(QStringLiteral("Place SQL command"));
    // As the default button it is pressed by Return or Enter from the fields, which is how a whole
    // code is placed from the type or creator field.
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(false);

    // Dashes separate the date parts, colons the time parts, and a T stands between date and time.
    label(this, "StaticText1", 78, 124, 10, "-");
    label(this, "StaticText3", 177, 121, 5, ":");
    label(this, "StaticText4", 205, 121, 5, ":");
    label(this, "StaticText7", 177, 176, 5, ":");
    label(this, "StaticText8", 205, 176, 5, ":");
    label(this, "StaticText2", 110, 124, 10, "-");
    label(this, "StaticText9", 139, 123, 15, "T", Qt::AlignHCenter);
    label(this, "StaticText10", 78, 179, 10, "-");
    label(this, "StaticText11", 110, 179, 10, "-");
}

void smartwin::_CreateControls1()
{
    label(this, "StaticText12", 139, 178, 15, "T", Qt::AlignHCenter);
}

void smartwin::bindEvents()
{
    // The row tables come first, so tick finds each row's controls. Rows with a placeholder field
    // name it and its text function; the others name the control to focus, and the visibility row
    // names none.
    nameRow = { nRadio, { nazovField, caser }, nazovField, &smartwin::xt_namecontains, nullptr };
    visRow = { visRadio, { visPopup }, nullptr, nullptr, nullptr };
    sizeRow = { sizRadio, { sizPopup, sizeField }, sizeField, &smartwin::xt_sizeinbytes, nullptr };
    createdRow = { cdRadio, { cdPopup }, nullptr, nullptr, cdw[0] };
    modifiedRow = { mdRadio, { mdPopup }, nullptr, nullptr, mdw[0] };
    for (int i = 0; i < 6; ++i) {
        // The date fields follow the popup, so each date row enables seven controls.
        createdRow.controls << cdw[i];
        modifiedRow.controls << mdw[i];
    }
    typeRow = { mtRadio, { mType }, nullptr, nullptr, mType };
    creatorRow = { mcRadio, { mCreator }, nullptr, nullptr, mCreator };
    pathRow = { cestaRadio, { cestaField, cestaCaser }, cestaField, &smartwin::xt_pathcontains,
        nullptr };

    // toggled fires on any change of the tick, whether by click or by code; each handler passes
    // its row to tick.
    connect(nRadio, &QCheckBox::toggled, this, &smartwin::nRadio_Action);
    connect(visRadio, &QCheckBox::toggled, this, &smartwin::visRadio_Action);
    connect(sizRadio, &QCheckBox::toggled, this, &smartwin::sizRadio_Action);
    connect(cdRadio, &QCheckBox::toggled, this, &smartwin::cdRadio_Action);
    connect(mdRadio, &QCheckBox::toggled, this, &smartwin::mdRadio_Action);
    connect(mtRadio, &QCheckBox::toggled, this, &smartwin::mtRadio_Action);
    connect(mcRadio, &QCheckBox::toggled, this, &smartwin::mcRadio_Action);
    connect(cestaRadio, &QCheckBox::toggled, this, &smartwin::cestaRadio_Action);

    // Every change of a field or popup rebuilds the condition, whatever made it.
    QList<QLineEdit *> fields { nazovField, sizeField, mType, mCreator, cestaField };
    for (int i = 0; i < 6; ++i)
        fields << cdw[i] << mdw[i];
    for (QLineEdit *field : fields)
        connect(field, &QLineEdit::textChanged, this, qOverload<>(&smartwin::vytvorfrazu));
    for (QComboBox *box : { visPopup, sizPopup, cdPopup, mdPopup })
        connect(box, &QComboBox::currentIndexChanged, this, qOverload<>(&smartwin::vytvorfrazu));

    // Each keep count is one below its field's length, so a typed digit leaves the field full: a
    // year of 2024 plus 7 becomes 0247, and a month of 05 plus 3 becomes 53.
    for (int i = 0; i < 6; ++i) {
        const int keep = i == 0 ? 3 : 1; // the year keeps three digits, the others one
        for (KeyField *field : { cdw[i], mdw[i] })
            field->keyDown = [this, field, keep](
                                 const QKeyEvent *e) { return dateField_KeyDown(field, e, keep); };
    }
    for (KeyField *field : { mType, mCreator })
        field->keyDown = [this, field](const QKeyEvent *e) { return codeField_KeyDown(field, e); };

    // The bool that the mouse handlers return is dropped here.
    caser->mouseDown = [this] { caser_MouseDown(); };
    cestaCaser->mouseDown = [this] { cestaCaser_MouseDown(); };
    connect(PushButton1, &QPushButton::clicked, this, &smartwin::PushButton1_Action);
}

// Both date lines start at the same moment, read once.
void smartwin::Event_Open()
{
    const QDateTime moment = platform::now();
    const QDate date = moment.date();
    const QTime time = moment.time();
    const int values[6]
        = { date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second() };
    for (int i = 0; i < 6; ++i) {
        // The year is written unpadded and the other parts as two digits with a leading zero, so a
        // month of 3 and a minute of 5 show as 03 and 05.
        const QString text = i == 0 ? QString::number(values[i])
                                    : QStringLiteral("%1").arg(values[i], 2, 10, QLatin1Char('0'));
        cdw[i]->setText(text);
        mdw[i]->setText(text);
    }
}

void smartwin::nazovField_Open()
{
    // The name, size and path fields start with their placeholder, which tick removes when the row
    // is ticked.
    nazovField->setText(xt_namecontains());
}

void smartwin::sizeField_Open()
{
    sizeField->setText(xt_sizeinbytes());
}

void smartwin::cestaField_Open()
{
    cestaField->setText(xt_pathcontains());
}

void smartwin::visPopup_Open()
{
    // The items are the named texts as they read now, while buildCondition reads the named texts
    // again at its own call.
    fillPopup(visPopup, { xt_visible(), xt_invisible() });
}

void smartwin::sizPopup_Open()
{
    fillPopup(sizPopup, { xt_equalto(), xt_morethan(), xt_lessthan() });
}

void smartwin::cdPopup_Open()
{
    fillPopup(cdPopup, { xt_createdequalto(), xt_createdbefore(), xt_createdafter() });
}

void smartwin::mdPopup_Open()
{
    fillPopup(mdPopup, { xt_modifiedequalto(), xt_modifiedbefore(), xt_modifiedafter() });
}

void smartwin::nRadio_Action()
{
    tick(nameRow);
}
void smartwin::visRadio_Action()
{
    tick(visRow);
}
void smartwin::sizRadio_Action()
{
    tick(sizeRow);
}
void smartwin::cdRadio_Action()
{
    tick(createdRow);
}
void smartwin::mdRadio_Action()
{
    tick(modifiedRow);
}
void smartwin::mtRadio_Action()
{
    tick(typeRow);
}
void smartwin::mcRadio_Action()
{
    tick(creatorRow);
}
void smartwin::cestaRadio_Action()
{
    tick(pathRow);
}

// Ticking enables the row and takes its placeholder out; unticking disables it and puts
// the placeholder back into an empty field. Nothing else of the row changes.
void smartwin::tick(const Row &row)
{
    const bool ticked = row.box->isChecked();
    for (QWidget *control : row.controls)
        control->setEnabled(ticked);
    if (row.placeholderField) {
        QLineEdit *field = row.placeholderField;
        // Only the exact placeholder is cleared, as compared by platform::textEquals; a value
        // typed earlier stays when the row is ticked again.
        if (ticked && platform::textEquals(field->text(), row.placeholder())) {
            field->setText(QString());
            field->setFocus();
        } else if (!ticked && field->text().isEmpty()) {
            // Unticking keeps a typed value; only an empty field gets the placeholder back.
            field->setText(row.placeholder());
        }
    } else if (ticked && row.focus) {
        // The date, type and creator rows focus their named control. The visibility row has none,
        // so ticking it only enables the popup.
        row.focus->setFocus();
    }
    // This runs after the enabled state and texts are set; each setText above has already rebuilt
    // once through textChanged.
    vytvorfrazu();
}

bool smartwin::caser_MouseDown()
{
    toggleCase(nRadio, caser);
    return false;
}

bool smartwin::cestaCaser_MouseDown()
{
    toggleCase(cestaRadio, cestaCaser);
    return false;
}

void smartwin::toggleCase(QCheckBox *box, CaseToggle *toggle)
{
    // A toggle on an unticked row keeps its picture, but the condition is rebuilt either way.
    if (box->isChecked()) {
        // A toggle showing anything but the sensitive picture switches to sensitive.
        toggle->setPicture(toggle->picture() == sqlmaker::caseSensitivePicture()
                ? sqlmaker::caseInsensitivePicture()
                : sqlmaker::caseSensitivePicture());
    }
    vytvorfrazu();
}

// A digit shifts in from the right: the field keeps its last characters and the digit
// goes at the end, whatever is selected. Other keys edit as usual.
bool smartwin::dateField_KeyDown(QLineEdit *field, const QKeyEvent *event, int keep)
{
    const QString key = event->text();
    // Only a single digit typed without Control or Meta is taken here; false lets KeyField hand
    // the key to QLineEdit.
    if (key.size() != 1 || key.at(0) < QLatin1Char('0') || key.at(0) > QLatin1Char('9')
        || hasCommandModifier(event))
        return false;
    // With keep 1, a day of 12 and the key 4 give 2 plus 4, so the field reads 24 and stays within
    // its 2-character limit.
    const QString text = field->text().right(keep) + key;
    field->setText(text);
    field->deselect();
    field->setCursorPosition(text.size());
    // True makes KeyField consume the key, so QLineEdit does not insert the digit a second time.
    return true;
}

// Before a key that types or deletes text the field keeps its last three characters, with
// the insertion point at their end, and the key then applies there: the field holds the last
// four characters typed. Other keys (Return, Enter, Escape, Tab, the arrows, a modifier alone)
// and command shortcuts leave the field as it is, so the default button places the code whole.
bool smartwin::codeField_KeyDown(QLineEdit *field, const QKeyEvent *event)
{
    if (hasCommandModifier(event))
        return false;
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const QString typed = event->text();
    const bool types = !typed.isEmpty()
        && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (!deletes && !types)
        return false;
    // This cut runs before QLineEdit applies the key. ABCD and then E gives BCDE, Backspace gives
    // BC, and Delete at the end leaves BCD.
    field->setText(field->text().right(3));
    field->deselect();
    field->setCursorPosition(field->text().size());
    // Always false, so the key still reaches QLineEdit after the cut.
    return false;
}

sqlmaker::Criteria smartwin::criteria() const
{
    const auto dateParts = [](const std::array<KeyField *, 6> &fields) {
        std::array<QString, 6> parts;
        for (int i = 0; i < 6; ++i)
            parts[i] = fields[i]->text();
        return parts;
    };
    // Every row is read, ticked or not. Popups give their current text rather than an index, so
    // the condition depends on that text matching a named text.
    sqlmaker::Criteria c;
    c.name = { nRadio->isChecked(), nazovField->text(),
        caser->picture() != sqlmaker::caseInsensitivePicture() };
    c.visibility = { visRadio->isChecked(), visPopup->currentText() };
    c.size = { sizRadio->isChecked(), sizPopup->currentText(), sizeField->text() };
    c.created = { cdRadio->isChecked(), cdPopup->currentText(), dateParts(cdw) };
    c.modified = { mdRadio->isChecked(), mdPopup->currentText(), dateParts(mdw) };
    c.type = { mtRadio->isChecked(), mType->text() };
    c.creator = { mcRadio->isChecked(), mCreator->text() };
    c.path = { cestaRadio->isChecked(), cestaField->text(),
        cestaCaser->picture() != sqlmaker::caseInsensitivePicture() };
    return c;
}

void smartwin::vytvorfrazu()
{
    vytvorenaFraza = sqlmaker::buildCondition(criteria());
    // Replaces the whole text of SQLfraza, including any hand edit.
    SQLfraza->setPlainText(vytvorenaFraza);
}

sqlmaker::ConditionTarget *smartwin::liveTarget() const
{
    // almamater gives null once the target's window object is destroyed; the hidden check below
    // covers the span before that.
    sqlmaker::ConditionTarget *target = almamater.data();
    if (!target)
        return nullptr;
    // A window that was shown and then closed waits for its deletion hidden: it counts as none.
    const QWidget *window = target->conditionWindow();
    // Qt sets WA_WState_ExplicitShowHide once show() or hide() has been called, so a window that
    // was never shown is not rejected here.
    if (window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return nullptr;
    return target;
}

void smartwin::PushButton1_Action()
{
    // Rebuilds first, so the placed text matches the controls even if SQLfraza was edited by hand.
    // With no live target it beeps twice and places nothing.
    vytvorfrazu();
    if (sqlmaker::ConditionTarget *target = liveTarget()) {
        target->placeCondition(SQLfraza->toPlainText());
        return;
    }
    platform::beep();
    platform::beep();
}

void smartwin::Show()
{
    // Only the minimized flag is cleared, so a maximized or full-screen state survives.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void smartwin::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close this window; only its close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void smartwin::closeEvent(QCloseEvent *event)
{
    // m_closed is set only when the close was accepted, so a refused close leaves the window
    // counting as open.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

void smartwin::resizeEvent(QResizeEvent *event)
{
    // The null checks let this run before CreateControls has made the two controls, since Layout
    // resizes the window first.
    QDialog::resizeEvent(event);
    // grown is 0 at base height and never negative, because the minimum height is kBaseHeight.
    const int grown = height() - kBaseHeight;
    if (SQLfraza)
        SQLfraza->setGeometry(20, 286, 220, kConditionHeight + grown);
    if (PushButton1)
        PushButton1->move(20, kButtonTop + grown);
}
