#pragma once
// What only a tab knows of its request: its tab id and its list's headings. Pure functions
// of their inputs; the frames themselves are built by the link (link/frames.h).
#include <QString>
#include <QStringList>

namespace tabframes {

inline const QString kTabIdSeparator = QStringLiteral("%%__''''__%%");
// What a double quote of the phrase becomes inside a tab id: the server echoes the id
// inside a quoted attribute, where a bare quote would cut it short.
inline const QString kTabIdQuote = QStringLiteral("::/UV/::");

// DATETIME, PHRASE (its double quotes escaped), COUNTER and WINDOWID joined by the separator.
QString tabId(
    const QString &dateTime, const QString &phrase, qint32 counter, const QString &windowId);

// The column headings of a new tab's list: the text's fields split at ";" when there are
// exactly columnCount of them, otherwise none.
QStringList headings(const QString &text, int columnCount);

} // namespace tabframes
