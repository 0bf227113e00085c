#pragma once
// The single About box.
#include <QWidget>

class AboutCredits : public QWidget
{
    Q_OBJECT
public:
    static AboutCredits *instance();
    static bool exists();

private:
    AboutCredits();
};
