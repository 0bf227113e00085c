#pragma once
// The texts a new tab sends: its tab id, its first search or browse request, and a browse
// tab's request template. Pure functions of their inputs.
#include <QString>
#include <QStringList>

namespace tabframes {

inline const QString kTabIdSeparator = QStringLiteral("%%__''''__%%");
// What a double quote of the phrase becomes inside a tab id: the server echoes the id
// inside a quoted attribute, where a bare quote would cut it short.
inline const QString kTabIdQuote = QStringLiteral("::/UV/::");
inline const QString kGetDisksQuery
    = QStringLiteral("SELECT * FROM disks ORDER BY disk ASC;''''';getdisks");
// Stands in a browse template for the query field and the separators on both sides of it.
inline const QString browsePlaceholder = QStringLiteral("]':'[DDDD--''';;'''--DDDD]':'[");

// DATETIME, PHRASE (its double quotes escaped), COUNTER and WINDOWID joined by the separator.
QString tabId(
    const QString &dateTime, const QString &phrase, qint32 counter, const QString &windowId);

struct RequestFields
{
    QString localAddress;
    QString user;
    QString ticket;
};

// QuIl, quil-search, LOCAL, USER, TICKET, DBS, PHRASE, TABID, SPOT: nine fields.
QString searchFrame(const RequestFields &r, const QString &databases, const QString &phrase,
    const QString &tabId, const QString &spotlight);
// QuIl, quil-browse, LOCAL, USER, TICKET, DB, the disks query, TABID: eight fields.
QString browseFrame(const RequestFields &r, const QString &database, const QString &tabId);
// The browse frame with its query field and the separators around it replaced by
// browsePlaceholder.
QString browseTemplate(const RequestFields &r, const QString &database, const QString &tabId);

// The column headings of a new tab's list: the text's fields split at ";" when there are
// exactly columnCount of them, otherwise none.
QStringList headings(const QString &text, int columnCount);

} // namespace tabframes
