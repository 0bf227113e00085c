#pragma once
// Translations come from outside: .qm files for the user's language, installed at start-up
// before any named text is read.
#include <QLocale>
#include <QString>

namespace platform {

// The folder "translations" beside the executable.
QString translationsFolder();

// Installs Qt's own translation for `locale` from Qt's translations folder where present,
// then the program's ("quillarium_<language>.qm") from `folder`, which is searched first.
// Returns whether the program's translation was found.
bool installTranslations(const QLocale &locale, const QString &folder);

} // namespace platform
