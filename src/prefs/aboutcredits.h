#pragma once
// The single About box: the program's picture, the credits and a Close button.
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class AboutCredits : public QWidget
{
    Q_OBJECT
public:
    // The one About box, created (and shown) on first use.
    static AboutCredits *instance();
    static bool exists();

    static QString tit_aboutcredits();
    static QString butt_close();
    // The nine lines of the credits text (not translated).
    static QStringList creditLines();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AboutCredits();

    QPushButton *PushButton1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr;
    QLabel *Canvas1 = nullptr;
};
