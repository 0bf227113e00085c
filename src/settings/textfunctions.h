#pragma once
#include <QString>

namespace gfs {

// Escapes the three characters the server must not see raw in a name search:
// ' -> ::/AP/::, " -> ::/UV/::, % -> ::/PE/::, in that order.
QString killBadChars(const QString &text);

// A byte count as shown in result lists: thresholds in powers of ten, divisors in
// powers of two ("0.98 KB", "5.00 GB", "-5 bytes"). No thousands separators.
QString sizeFormatModifier(double size);

// The path one level up: "a:b:c:" -> "a:b:", "a:b:c" -> "a:", "a:" -> "".
// An empty separator gives the empty text.
QString getParrentPath(const QString &path, const QString &separator);

} // namespace gfs
