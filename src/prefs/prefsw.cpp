#include "prefs/prefsw.h"

#include <QPointer>

static QPointer<prefsW> s_instance;

prefsW *prefsW::instance()
{
    if (!s_instance) {
        s_instance = new prefsW;
        s_instance->show();
    }
    return s_instance;
}

bool prefsW::exists()
{
    return !s_instance.isNull();
}

prefsW::prefsW()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prefsW"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(500, 265);
}
