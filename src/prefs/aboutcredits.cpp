/*
 * Builds a fixed-size About window by hand: a default Close button, a read-only text field holding
 * the untranslated credits, and a picture label. The button text and the window title are set in
 * English, then replaced by their localised forms. Only one window is kept, in a guarded pointer.
 * instance() creates and shows it when none exists; because the window deletes itself on close,
 * the pointer then turns null and the next call builds a new one.
 */
#include "prefs/aboutcredits.h"

#include "platform/loc.h"
#include "prefs/safepicture.h"
#include "resources/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

// A QPointer turns null when the widget it points to is deleted, which is how a closed box is
// noticed.
static QPointer<AboutCredits> s_aboutBox;

AboutCredits *AboutCredits::instance()
{
    // An existing box is returned as it is, without being shown or raised again.
    if (!s_aboutBox) {
        s_aboutBox = new AboutCredits;
        s_aboutBox->show();
    }
    return s_aboutBox;
}

bool AboutCredits::exists()
{
    return !s_aboutBox.isNull();
}

QString AboutCredits::tit_aboutcredits()
{
    return platform::loc("AboutCredits.tit_aboutcredits", "About & Credits");
}

QString AboutCredits::butt_close()
{
    return platform::loc("AboutCredits.butt_close", "Close");
}

QStringList AboutCredits::creditLines()
{
    return {
        QStringLiteral("Quillarium - list your backups"),
        QStringLiteral("Developed by Quillarium contributors"),
        QStringLiteral("Quillarium Workshop"),
        QStringLiteral("https://quillarium.example.org"),
        QString(),
        QStringLiteral("This sofware uses:"),
        QString(),
        QStringLiteral("Custom TabPanel by the Tabwright project"),
        QStringLiteral("https://tabwright.example.org"),
    };
}

AboutCredits::AboutCredits()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutCredits"));
    // There is no maximise hint, and the size is fixed, so the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(500, 200);
    setWindowTitle(QStringLiteral("About & Credits"));

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(210, 160, 80, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(166, 14, 314, 134);
    EditField1->setReadOnly(true);
    // The text can be selected and copied but not edited.
    EditField1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The credits use a font at 85% of the field's default point size.
    QFont small = EditField1->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    EditField1->setFont(small);
    QPalette p = EditField1->palette();
    // The field uses a white background and black text whatever the palette around it.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(p);
    // The empty strings among the credit lines become blank lines.
    EditField1->setPlainText(creditLines().join(QLatin1Char('\n')));

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 14, 134, 134);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    // When optionalPicture gives no picture, the label stays empty.
    if (const QPixmap *picture = prefsdetail::optionalPicture(&pictures::about))
        Canvas1->setPixmap(*picture);

    // Tab moves from the button to the text field.
    setTabOrder(PushButton1, EditField1);
    PushButton1->setFocus();

    // The localised texts replace the English ones set above.
    PushButton1->setText(butt_close());
    setWindowTitle(tit_aboutcredits());
}

// The Close button is both the default and the cancel button.
void AboutCredits::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Clicking Close emits clicked, which closes the window and, through WA_DeleteOnClose,
        // deletes it. These keys are consumed here and not passed on.
        PushButton1->click();
        return;
    default:
        // Other keys go to QWidget's handler.
        QWidget::keyPressEvent(event);
    }
}
