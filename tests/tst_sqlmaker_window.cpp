// The SQL maker window driven as a user would: its opening state, its one instance, the
// criterion rows, the key filters, the case toggles and placing the condition.
#include "mainwindow/mainwind.h"
#include "platform/dates.h"
#include "platform/notifier.h"
#include "resources/pictures.h"
#include "sqlmaker/condition.h"
#include "sqlmaker/controls.h"
#include "sqlmaker/smartwin.h"
#include "support/windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Looks up a control by object name anywhere below the window. A missing one stops the whole run
// through qFatal, so a renamed control fails loudly instead of crashing on a null pointer later.
template <typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QLineEdit *field(QWidget *w, const char *name)
{
    return control<QLineEdit>(w, name);
}
QCheckBox *box(QWidget *w, const char *name)
{
    return control<QCheckBox>(w, name);
}
// Reads the condition as SQLfraza shows it, which differs from the built text after a hand edit.
QString condition(QWidget *w)
{
    return control<QPlainTextEdit>(w, "SQLfraza")->toPlainText();
}

// Clicks at the centre so that check boxes, toggles and buttons get a real press and release, as
// from a user.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

// Each test runs in a fresh session with a fixed clock and the maker window active; m_notes counts
// the beeps made during the test.
class TestSqlMakerWindow : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensInItsStartingState();
    void oneInstanceNewAfterClose();
    void onlyTheConditionFieldAndButtonFollowTheHeight();
    void tickingAndUntickingTheNameRow();
    void placeholdersAreRecognisedAndBlanksKept();
    void dateFieldsShiftDigitsIn_data();
    void dateFieldsShiftDigitsIn();
    void dateFieldsEditOtherKeysAsUsual();
    void codeFieldsKeepTheLastFourTyped();
    void codeFieldsStayWholeOnKeysThatDoNotType_data();
    void codeFieldsStayWholeOnKeysThatDoNotType();
    void caseToggles();
    void popupChoiceRebuilds();
    void placesIntoTheTarget();
    void beepsTwiceWithoutALiveTarget_data();
    void beepsTwiceWithoutALiveTarget();

private:
    // Guarded, so it turns null once the window is destroyed; oneInstanceNewAfterClose relies on
    // that.
    QPointer<smartwin> m_win;
};

void TestSqlMakerWindow::init()
{
    // Fixes the time at 2009-03-05 09:05:07 before the session starts and the window is made, so
    // the date fields open with known digits.
    platform::setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(9, 5, 7)); });
    startSession();
    m_win = smartwin::instance();
    m_win->activateWindow();
    // Key clicks go to the active window, so the tests that send keys need it active first.
    QVERIFY(QTest::qWaitForWindowActive(m_win));
}

void TestSqlMakerWindow::cleanup()
{
    endSession();
    // An empty function restores the real clock for whatever runs next.
    platform::setClock({});
}

void TestSqlMakerWindow::opensInItsStartingState()
{
    smartwin *w = m_win;
    QVERIFY(w->isVisible());
    QVERIFY(smartwin::exists());
    QCOMPARE(w->windowTitle(), "SQL maker");
    QVERIFY(w->windowFlags() & Qt::Tool);
    QCOMPARE(w->size(), QSize(260, 412));
    QCOMPARE(w->minimumSize(), QSize(260, 412));
    QCOMPARE(w->maximumSize(), QSize(260, 1000));

    // There are eight check boxes, one per row, all unticked and unlabelled, and every field and
    // popup starts disabled until its row is ticked.
    const auto boxes = w->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 8);
    for (QCheckBox *b : boxes) {
        QVERIFY(!b->isChecked());
        QVERIFY(b->text().isEmpty());
    }
    QCOMPARE(field(w, "nazovField")->text(), "name contains ...");
    QCOMPARE(field(w, "sizeField")->text(), "size in bytes");
    QCOMPARE(field(w, "cestaField")->text(), "path contains ...");
    QCOMPARE(field(w, "mType")->text(), "MacType");
    QCOMPARE(field(w, "mCreator")->text(), "MacCreator");
    for (QLineEdit *f : w->findChildren<QLineEdit *>())
        QVERIFY2(!f->isEnabled(), qPrintable(f->objectName()));
    for (QComboBox *p : w->findChildren<QComboBox *>())
        QVERIFY(!p->isEnabled());

    // Both date rows show the fixed clock split into six zero-padded parts. The year field holds
    // at most four characters and the seconds field two.
    const QStringList date { "2009", "03", "05", "09", "05", "07" };
    const char *created[] = { "cdwYYYY", "cdwMM", "cdwDD", "cdwh", "cdwm", "cdws" };
    const char *modified[] = { "mdwYYYY", "mdwMM", "mdwDD", "mdwh", "mdwm", "mdws" };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(field(w, created[i])->text(), date[i]);
        QCOMPARE(field(w, modified[i])->text(), date[i]);
    }
    QCOMPARE(field(w, "cdwYYYY")->maxLength(), 4);
    QCOMPARE(field(w, "mdws")->maxLength(), 2);

    auto items = [w](const char *name) {
        QStringList texts;
        auto *p = control<QComboBox>(w, name);
        for (int i = 0; i < p->count(); ++i)
            texts << p->itemText(i);
        // Joins the items with |, then adds @ and the current index, so one comparison checks
        // texts, order and the starting choice.
        return texts.join('|') + '@' + QString::number(p->currentIndex());
    };
    QCOMPARE(items("visPopup"), "visible|invisible@0");
    QCOMPARE(items("sizPopup"), "equal to|more than|less than@0");
    QCOMPARE(items("cdPopup"), "created is equal to|created before|created after@0");
    QCOMPARE(items("mdPopup"), "modified is equal to|modified before|modified after@0");

    // The case toggles start enabled even though their rows are unticked. The non-null check keeps
    // the comparison from passing with two missing pictures.
    for (const char *name : { "caser", "cestaCaser" }) {
        auto *toggle = control<sqlmaker::CaseToggle>(w, name);
        QVERIFY(toggle->isEnabled());
        QCOMPARE(toggle->picture(), sqlmaker::caseInsensitivePicture());
        QVERIFY(pictures::minicasenosens());
        QCOMPARE(toggle->picture(), pictures::minicasenosens());
    }
    QCOMPARE(sqlmaker::caseSensitivePicture(), pictures::minicasesens());
    QCOMPARE(condition(w), "");
    QCOMPARE(w->vytvorenaFraza, "");
    // almamater starts null; later tests point it at the window that receives the condition.
    QVERIFY(!w->almamater);
    QCOMPARE(control<QPushButton>(w, "PushButton1")->text(), "Place SQL command");
}

void TestSqlMakerWindow::oneInstanceNewAfterClose()
{
    // instance returns the open window instead of making a second one.
    QCOMPARE(smartwin::instance(), m_win.data());
    click(box(m_win, "nRadio"));
    // Escape leaves the maker open.
    QTest::keyClick(m_win, Qt::Key_Escape);
    QVERIFY(m_win->isVisible());

    m_win->Show(); // an open window is brought forward, not built anew
    QVERIFY(box(m_win, "nRadio")->isChecked());

    // Closing really ends the instance: exists turns false, and the next instance call builds a
    // new window with every row reset.
    QVERIFY(m_win->close());
    QVERIFY(!smartwin::exists());
    QPointer<smartwin> fresh = smartwin::instance();
    QVERIFY(fresh != m_win);
    QVERIFY(fresh->isVisible());
    QVERIFY(!box(fresh, "nRadio")->isChecked());
    QCOMPARE(field(fresh, "nazovField")->text(), "name contains ...");
    // The check is polled because the destruction may come after close has returned.
    QTRY_VERIFY(!m_win); // the closed one is destroyed
    m_win = fresh;
}

void TestSqlMakerWindow::onlyTheConditionFieldAndButtonFollowTheHeight()
{
    const QRect name = field(m_win, "nazovField")->geometry();
    // Width is held at 260 by the minimum and maximum, so only the height grows. Going from 412 to
    // 1000 adds 588 px, all of it to the condition field (74 to 662), and the button moves down by
    // the same amount (372 to 960). The 12 px gap between them stays: 286 + 662 = 948.
    m_win->resize(400, 1000);
    QTRY_COMPARE(m_win->size(), QSize(260, 1000));
    QCOMPARE(control<QPlainTextEdit>(m_win, "SQLfraza")->geometry(), QRect(20, 286, 220, 662));
    QCOMPARE(control<QPushButton>(m_win, "PushButton1")->geometry(), QRect(20, 960, 220, 20));
    // Rows above the condition field keep their place.
    QCOMPARE(field(m_win, "nazovField")->geometry(), name);
    m_win->resize(260, 412);
    QTRY_COMPARE(control<QPushButton>(m_win, "PushButton1")->y(), 372);
    QCOMPARE(control<QPlainTextEdit>(m_win, "SQLfraza")->height(), 74);
}

void TestSqlMakerWindow::tickingAndUntickingTheNameRow()
{
    QLineEdit *name = field(m_win, "nazovField");
    // Ticking enables the field, clears the placeholder, moves the focus there and rebuilds at
    // once, so the empty needle already gives a clause.
    click(box(m_win, "nRadio"));
    QVERIFY(name->isEnabled());
    QCOMPARE(name->text(), "");
    QTRY_VERIFY(name->hasFocus());
    QCOMPARE(condition(m_win), "lower(name) LIKE '%%'");

    QTest::keyClicks(name, "Report");
    QCOMPARE(condition(m_win), "lower(name) LIKE '%Report%'");
    QCOMPARE(m_win->vytvorenaFraza, "lower(name) LIKE '%Report%'");

    // Unticking disables the field and its case toggle and drops the row's clause, but keeps the
    // typed text.
    click(box(m_win, "nRadio"));
    QVERIFY(!name->isEnabled());
    QVERIFY(!control<sqlmaker::CaseToggle>(m_win, "caser")->isEnabled());
    QCOMPARE(name->text(), "Report");
    QCOMPARE(condition(m_win), "");

    click(box(m_win, "cestaRadio"));
    QTRY_VERIFY(field(m_win, "cestaField")->hasFocus());
    click(box(m_win, "nRadio")); // typed text stays, the focus stays where it was
    QCOMPARE(name->text(), "Report");
    QVERIFY(field(m_win, "cestaField")->hasFocus());
    // Both clauses come back in row order, name before path, although path was ticked first this
    // time.
    QCOMPARE(condition(m_win), "lower(name) LIKE '%Report%' AND lower(ppath) LIKE '%%'");
}

void TestSqlMakerWindow::placeholdersAreRecognisedAndBlanksKept()
{
    QLineEdit *size = field(m_win, "sizeField");
    click(box(m_win, "sizRadio"));
    QCOMPARE(size->text(), "");
    // An empty size text counts as 0.
    QCOMPARE(condition(m_win), "size=0");
    click(box(m_win, "sizRadio"));
    QCOMPARE(size->text(), "size in bytes"); // an empty field gets its placeholder back

    // The placeholder is recognised regardless of case, so this text is cleared on ticking just as
    // the real placeholder is. Text made only of blanks is neither cleared nor replaced.
    size->setText("SIZE IN BYTES"); // typed exactly as the placeholder, other case
    click(box(m_win, "sizRadio"));
    QCOMPARE(size->text(), "");
    size->setText("  ");
    click(box(m_win, "sizRadio"));
    QCOMPARE(size->text(), "  "); // blanks are not empty

    click(box(m_win, "cdRadio")); // the date row keeps its values, focus to the year
    QTRY_VERIFY(field(m_win, "cdwYYYY")->hasFocus());
    QCOMPARE(field(m_win, "cdwYYYY")->text(), "2009");
    click(box(m_win, "visRadio"));
    // Ticking visibility doesn't take the focus away from the year field.
    QVERIFY(field(m_win, "cdwYYYY")->hasFocus());
    // The created clause equals the fixed clock converted by the platform date function, and
    // visibility comes first by row order.
    QCOMPARE(condition(m_win),
        QStringLiteral("vis=1 AND dcr=%1")
            .arg(platform::dateSecondsFromWallClock(QDate(2009, 3, 5), QTime(9, 5, 7))));
}

void TestSqlMakerWindow::dateFieldsShiftDigitsIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");

    // Each list gives the text after each key. The field is already full, so the first character
    // drops and the new digit goes last: 2009, 0091, 0919, 9199, 1998.
    QTest::newRow("year") << "cdwYYYY"
                          << "2009" << false << "1998"
                          << QStringList { "0091", "0919", "9199", "1998" };
    QTest::newRow("modified year")
        << "mdwYYYY"
        << "2009" << false << "1998" << QStringList { "0091", "0919", "9199", "1998" };
    QTest::newRow("month") << "cdwMM"
                           << "07" << false << "12" << QStringList { "71", "12" };
    // An empty field simply takes the digit. A selection is not replaced: the digit is shifted in
    // at the end, so 07 becomes 73.
    QTest::newRow("empty second") << "mdws"
                                  << "" << false << "5" << QStringList { "5" };
    QTest::newRow("selection is not replaced") << "cdwDD"
                                               << "07" << true << "3" << QStringList { "73" };
}

void TestSqlMakerWindow::dateFieldsShiftDigitsIn()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, keys);
    QFETCH(QStringList, after);

    // The row has to be ticked first, because date fields start disabled.
    const bool created = name.startsWith("cdw");
    click(box(m_win, created ? "cdRadio" : "mdRadio"));
    QLineEdit *f = field(m_win, qPrintable(name));
    f->setText(start);
    if (selectAll)
        f->selectAll();
    else
        f->setCursorPosition(0); // a digit goes to the end wherever the insertion point is
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(f, keys.at(i).toLatin1());
        QCOMPARE(f->text(), after.at(i));
        QCOMPARE(f->cursorPosition(), f->text().size());
        QVERIFY(!f->hasSelectedText());
        // each digit rebuilds the condition at once
        QCOMPARE(condition(m_win), sqlmaker::buildCondition(m_win->criteria()));
        // The criteria read back from the window must contain the new text among their date parts,
        // so typing changes what buildCondition receives, not only what is shown.
        const auto &parts
            = created ? m_win->criteria().created.parts : m_win->criteria().modified.parts;
        QVERIFY(std::find(parts.begin(), parts.end(), after.at(i)) != parts.end());
    }
}

void TestSqlMakerWindow::dateFieldsEditOtherKeysAsUsual()
{
    click(box(m_win, "cdRadio"));
    QLineEdit *year = field(m_win, "cdwYYYY");
    // Other keys keep the field's usual behaviour. Backspace deletes, letters insert at the cursor
    // until the four-character limit, and arrows only move the cursor.
    const QString before = condition(m_win);
    QTest::keyClick(year, Qt::Key_End);
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), "200");
    QVERIFY(condition(m_win) != before); // rebuilt: the year now reads as 200
    QTest::keyClick(year, 'x');
    QCOMPARE(year->text(), "200x");
    QTest::keyClick(year, 'y'); // the limit holds for other keys
    QCOMPARE(year->text(), "200x");
    QTest::keyClick(year, Qt::Key_Left);
    QCOMPARE(year->text(), "200x");
}

void TestSqlMakerWindow::codeFieldsKeepTheLastFourTyped()
{
    QLineEdit *type = field(m_win, "mType");
    // Ticking the type row keeps its placeholder, unlike the name and size rows, and quotes it
    // into the condition.
    click(box(m_win, "mtRadio"));
    QTRY_VERIFY(type->hasFocus());
    QCOMPARE(type->text(), "MacType");
    QCOMPARE(condition(m_win), "mt='MacType'");

    // A modifier key alone or a key that only moves leaves the text whole; a key that types
    // or deletes first cuts it to its last three characters, and applies at their end.
    for (Qt::Key key : { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Home })
        QTest::keyClick(type, key);
    QCOMPARE(type->text(), "MacType");
    // Home put the cursor at the start, which shows that the keys did reach the field.
    QCOMPARE(type->cursorPosition(), 0);

    // From MacType, T first cuts the text to ype and then appends, giving ypeT. Each later key
    // drops the first of the four characters and appends.
    const QStringList steps { "ypeT", "peTE", "eTEX", "TEXT" };
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(type, "TEXT"[i]);
        QCOMPARE(type->text(), steps[i]);
    }
    QCOMPARE(condition(m_win), "mt='TEXT'");
    // Backspace on TEXT first cuts it to EXT and then deletes at the end, which leaves EX.
    QTest::keyClick(type, Qt::Key_Backspace);
    QCOMPARE(type->text(), "EX");

    QLineEdit *creator = field(m_win, "mCreator");
    click(box(m_win, "mcRadio"));
    // Four keys leave exactly the four typed characters, whatever the field held before. The
    // apostrophe is doubled in the condition, and the type clause EX comes first by row order.
    QTest::keyClicks(creator, "o'k!");
    QCOMPARE(creator->text(), "o'k!");
    QCOMPARE(condition(m_win), "mt='EX' AND mc='o''k!'");
    // Tab moves the focus without cutting the code.
    QTest::keyClick(creator, Qt::Key_Tab);
    QCOMPARE(creator->text(), "o'k!");
}

void TestSqlMakerWindow::codeFieldsStayWholeOnKeysThatDoNotType_data()
{
    QTest::addColumn<QString>("row"); // the check box
    QTest::addColumn<QString>("name"); // the code field
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("placed"); // the search field afterwards
    // Return and keypad Enter press the default button and place the clause into the target.
    // Escape and Tab place nothing, so the search field keeps old.
    QTest::newRow("type code, Return") << "mtRadio"
                                       << "mType" << int(Qt::Key_Return) << "mt='TEXT'";
    QTest::newRow("creator code, keypad Enter") << "mcRadio"
                                                << "mCreator" << int(Qt::Key_Enter) << "mc='TEXT'";
    QTest::newRow("type code, Escape") << "mtRadio"
                                       << "mType" << int(Qt::Key_Escape) << "old";
    QTest::newRow("creator code, Tab") << "mcRadio"
                                       << "mCreator" << int(Qt::Key_Tab) << "old";
}

void TestSqlMakerWindow::codeFieldsStayWholeOnKeysThatDoNotType()
{
    QFETCH(QString, row);
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, placed);
    // The target is a real main window on the stack, living only for this test.
    mainWind target;
    target.searchField()->setText("old");
    target.show();
    m_win->almamater = &target;
    // Showing the target may take the activation, so the maker is made active again before any
    // keys are sent.
    m_win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_win));

    QLineEdit *code = field(m_win, name.toLatin1().constData());
    click(box(m_win, row.toLatin1().constData()));
    QTRY_VERIFY(code->hasFocus());
    QTest::keyClicks(code, "TEXT");
    // Keypad Enter carries the keypad modifier, as it would from a real keyboard; the other keys
    // are sent plain.
    const Qt::KeyboardModifiers modifiers
        = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(code, Qt::Key(key), modifiers);
    // In every case the code stays TEXT, no beep is made and the maker stays open.
    QCOMPARE(code->text(), "TEXT");
    QCOMPARE(target.searchField()->text(), placed);
    QVERIFY(m_win->isVisible());
    QCOMPARE(m_notes.beeps, 0);
}

void TestSqlMakerWindow::caseToggles()
{
    auto *caser = control<sqlmaker::CaseToggle>(m_win, "caser");
    auto *pathCaser = control<sqlmaker::CaseToggle>(m_win, "cestaCaser");
    // The toggle is enabled while its row is unticked, yet clicking it then leaves the picture
    // unchanged.
    click(caser); // row not ticked: the picture stays
    QCOMPARE(caser->picture(), sqlmaker::caseInsensitivePicture());
    QCOMPARE(condition(m_win), "");

    click(box(m_win, "nRadio"));
    // Once the row is ticked, each click flips the picture and rebuilds the condition.
    // Case-sensitive drops lower() from the column.
    click(caser);
    QCOMPARE(caser->picture(), sqlmaker::caseSensitivePicture());
    QCOMPARE(condition(m_win), "name LIKE '%%'");
    click(caser);
    QCOMPARE(caser->picture(), sqlmaker::caseInsensitivePicture());
    QCOMPARE(condition(m_win), "lower(name) LIKE '%%'");

    click(box(m_win, "nRadio"));
    click(box(m_win, "cestaRadio"));
    // The path toggle works apart from the name toggle and keeps its state through an untick and a
    // tick.
    click(pathCaser);
    QCOMPARE(condition(m_win), "ppath LIKE '%%'");
    click(box(m_win, "cestaRadio")); // the picture survives an untick
    click(box(m_win, "cestaRadio"));
    QCOMPARE(pathCaser->picture(), sqlmaker::caseSensitivePicture());
    QCOMPARE(condition(m_win), "ppath LIKE '%%'");
}

void TestSqlMakerWindow::popupChoiceRebuilds()
{
    click(box(m_win, "sizRadio"));
    QTest::keyClicks(field(m_win, "sizeField"), "1024");
    QCOMPARE(condition(m_win), "size=1024");
    auto *sizes = control<QComboBox>(m_win, "sizPopup");
    sizes->setFocus();
    // Down moves the popup to the next item, in the order equal to, more than, less than, and each
    // change rebuilds the condition.
    QTest::keyClick(sizes, Qt::Key_Down);
    QCOMPARE(condition(m_win), "size>1024");
    QTest::keyClick(sizes, Qt::Key_Down);
    QCOMPARE(condition(m_win), "size<1024");
}

void TestSqlMakerWindow::placesIntoTheTarget()
{
    mainWind target;
    QLineEdit *search = target.searchField();
    search->setText("old search");
    target.show();
    m_win->almamater = &target;

    click(box(m_win, "nRadio"));
    QTest::keyClicks(field(m_win, "nazovField"), "it's");
    // Pressing the button overwrites the hand edit: it rebuilds from the rows, shows the result
    // and places the same text into the target's search field, replacing what was there.
    control<QPlainTextEdit>(m_win, "SQLfraza")->setPlainText("edited by hand");
    click(control<QPushButton>(m_win, "PushButton1"));
    QCOMPARE(search->text(), "lower(name) LIKE '%it''s%'");
    QCOMPARE(condition(m_win), "lower(name) LIKE '%it''s%'");
    QCOMPARE(m_notes.beeps, 0);
    QVERIFY(m_win->isVisible());

    // Return in a field presses the default button; a second placing replaces the first.
    QTest::keyClick(field(m_win, "nazovField"), Qt::Key_Backspace);
    QTest::keyClick(field(m_win, "nazovField"), Qt::Key_Return);
    // Backspace leaves it', whose apostrophe is again doubled.
    QCOMPARE(search->text(), "lower(name) LIKE '%it''%'");

    click(box(m_win, "nRadio"));
    click(control<QPushButton>(m_win, "PushButton1"));
    QCOMPARE(search->text(), ""); // no row ticked: the empty condition is placed
    // Placing leaves the rows usable and the window open.
    QVERIFY(box(m_win, "visRadio")->isEnabled());
    QCOMPARE(m_notes.beeps, 0);
}

void TestSqlMakerWindow::beepsTwiceWithoutALiveTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("none") << "none";
    QTest::newRow("closed") << "closed";
    QTest::newRow("destroyed") << "destroyed";
}

// With no target set, or with the target closed or destroyed, pressing the button beeps twice and
// places nothing. It still rebuilds the condition over the hand edit and leaves the maker open.
void TestSqlMakerWindow::beepsTwiceWithoutALiveTarget()
{
    QFETCH(QString, target);
    QPointer<mainWind> window;
    QPointer<QLineEdit> search;
    if (target != "none") {
        window = new mainWind;
        search = window->searchField();
        // The search field starts empty, so any placing would show in it.
        search->clear();
        window->show();
        m_win->almamater = window;
    }
    if (target == "closed")
        QVERIFY(window->close());
    // Destroying the window clears both guarded pointers, so the checks below are skipped in that
    // case.
    if (target == "destroyed")
        delete window;

    click(box(m_win, "visRadio"));
    control<QPlainTextEdit>(m_win, "SQLfraza")->setPlainText("edited by hand");
    click(control<QPushButton>(m_win, "PushButton1"));
    QCOMPARE(m_notes.beeps, 2);
    QCOMPARE(condition(m_win), "vis=1");
    QVERIFY(m_win->isVisible());
    // A closed target is neither written to nor shown again.
    if (search)
        QCOMPARE(search->text(), "");
    if (window)
        QVERIFY(!window->isVisible());
    // Deleting a null pointer does nothing, so this removes only the closed window.
    delete window;
}

QTEST_MAIN(TestSqlMakerWindow)
#include "tst_sqlmaker_window.moc"
