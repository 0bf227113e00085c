#pragma once
#include <QString>

namespace platform {
// A named, translatable text: the translation installed for the key, or else the English
// default. The key is the translation context and the English default its source text, so
// lupdate lists each text under its key with its English words.
QString loc(const char *key, const char *englishDefault);
QString loc(const char *key, const QString &englishDefault);
} // namespace platform
