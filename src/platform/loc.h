#pragma once
#include <QString>

namespace platform {
// A named, translatable text: the translation found for key, or else the English default.
QString loc(const char *key, const QString &englishDefault);
} // namespace platform
