#pragma once
// The SQL maker: a floating form of eight criteria over the catalog's columns that
// builds an SQL condition and places it into a main window's search field.
// One instance at most; all main windows share it. A main window in the SQL mode opens it
// with smartwin::instance()->Show() and then sets almamater to itself; on activation it sets
// almamater only when smartwin::exists(), so activating never makes or shows the window.
// The window knows its target only as a sqlmaker::ConditionTarget.
#include "sqlmaker/condition.h"
#include "sqlmaker/conditiontarget.h"
#include "sqlmaker/texts.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sqlmaker {
class CaseToggle;
class KeyField;
} // namespace sqlmaker

class smartwin : public QDialog, public sqlmaker::Texts
{
    Q_OBJECT
public:
    // The single instance: the open window, or a new one, built and shown.
    static smartwin *instance();
    // Whether an SQL maker window is open and visible; never makes one.
    static bool exists();

    // Shows the window and brings it to the front.
    void Show();

    // Rebuilds the condition from the controls into vytvorenaFraza and SQLfraza.
    void vytvorfrazu();
    // The criteria as the controls show them now.
    sqlmaker::Criteria criteria() const;

    // The condition built last.
    QString vytvorenaFraza;
    // The main window whose search field receives the condition; set by main windows.
    sqlmaker::TargetRef almamater;

    // "Place SQL command".
    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    smartwin();

    // One criterion row: its check box, the controls it enables, the field that
    // shows a placeholder (if any) and where the focus goes when it is ticked.
    struct Row
    {
        QCheckBox *box = nullptr;
        QList<QWidget *> controls;
        QLineEdit *placeholderField = nullptr;
        QString (*placeholder)() = nullptr;
        QWidget *focus = nullptr; // for rows without a placeholder field
    };

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void bindEvents();
    void Event_Open();

    void nazovField_Open();
    void sizeField_Open();
    void cestaField_Open();
    void visPopup_Open();
    void sizPopup_Open();
    void cdPopup_Open();
    void mdPopup_Open();

    void nRadio_Action();
    void visRadio_Action();
    void sizRadio_Action();
    void cdRadio_Action();
    void mdRadio_Action();
    void mtRadio_Action();
    void mcRadio_Action();
    void cestaRadio_Action();
    void tick(const Row &row);

    bool caser_MouseDown();
    bool cestaCaser_MouseDown();
    void toggleCase(QCheckBox *box, sqlmaker::CaseToggle *toggle);

    bool dateField_KeyDown(QLineEdit *field, const QKeyEvent *event, int keep);
    bool codeField_KeyDown(QLineEdit *field, const QKeyEvent *event);

    // The target, or nullptr when there is none or its window has closed.
    sqlmaker::ConditionTarget *liveTarget() const;

    QFrame *Placard1 = nullptr;
    QCheckBox *nRadio = nullptr;
    QCheckBox *visRadio = nullptr;
    QCheckBox *sizRadio = nullptr;
    QCheckBox *cdRadio = nullptr;
    QCheckBox *mdRadio = nullptr;
    QCheckBox *mtRadio = nullptr;
    QCheckBox *cestaRadio = nullptr;
    QFrame *Placard2 = nullptr;
    QCheckBox *mcRadio = nullptr;
    QLineEdit *nazovField = nullptr;
    sqlmaker::CaseToggle *caser = nullptr;
    QComboBox *visPopup = nullptr;
    QComboBox *sizPopup = nullptr;
    QLineEdit *sizeField = nullptr;
    QComboBox *cdPopup = nullptr;
    std::array<sqlmaker::KeyField *, 6> cdw {}; // cdwYYYY, cdwMM, cdwDD, cdwh, cdwm, cdws
    QComboBox *mdPopup = nullptr;
    std::array<sqlmaker::KeyField *, 6> mdw {}; // mdwYYYY ... mdws
    sqlmaker::KeyField *mType = nullptr;
    sqlmaker::KeyField *mCreator = nullptr;
    QLineEdit *cestaField = nullptr;
    sqlmaker::CaseToggle *cestaCaser = nullptr;
    QPlainTextEdit *SQLfraza = nullptr;
    QPushButton *PushButton1 = nullptr;

    Row nameRow, visRow, sizeRow, createdRow, modifiedRow, typeRow, creatorRow, pathRow;
    bool m_closed = false;
};
