#include "prefs/aboutcredits.h"

#include <QPointer>

static QPointer<AboutCredits> s_instance;

AboutCredits *AboutCredits::instance()
{
    if (!s_instance) {
        s_instance = new AboutCredits;
        s_instance->show();
    }
    return s_instance;
}

bool AboutCredits::exists()
{
    return !s_instance.isNull();
}

AboutCredits::AboutCredits()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutCredits"));
    setWindowTitle(QStringLiteral("About & Credits"));
}
