#pragma once
// The single Preferences window.
#include <QWidget>

class prefsW : public QWidget
{
    Q_OBJECT
public:
    // The one Preferences window, created (and shown) on first use.
    static prefsW *instance();
    static bool exists();

private:
    prefsW();
};
