/*
 * Installs two translators on the application object for one locale, Qt's own first and then the
 * program's. Each comes from its own folder, and one that fails to load is deleted rather than
 * installed.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// Installs the translation `name` for the locale from `folder`; kept for the program's life.
bool install(const QLocale &locale, const QString &name, const QString &folder)
{
    // Parented to the application object so it lives as long as the application does.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString translationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

bool installTranslations(const QLocale &locale, const QString &folder)
{
    // The result is ignored, so a missing Qt translation is not a failure. Qt searches the
    // translator installed last first, so the program's texts come before Qt's.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(locale, QStringLiteral("quillarium"), folder);
}

} // namespace platform
