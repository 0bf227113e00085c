#pragma once
// The wire format of requests: every frame the client writes to the catalog server is
// built here. Fields are joined by "]':'[", nothing is escaped and there is no terminator.
#include <QString>
#include <QStringList>

namespace quillink {

inline const QString kFrameMark = QStringLiteral("QuIl");
inline const QString kFrameSeparator = QStringLiteral("]':'[");
// Ends the query of a browse request; what follows names the disk (or "getdisks").
inline const QString kQualifierSeparator = QStringLiteral(";''''';");
// The browse query that lists the disks: a new browse tab's first request and a step up
// from a disk's top folder.
inline const QString kGetDisksQuery = QStringLiteral("SELECT * FROM disks ORDER BY disk ASC")
    + kQualifierSeparator + QStringLiteral("getdisks");
// Stands in a browse template for the query field and the separators on both sides of it.
inline const QString kBrowsePlaceholder
    = kFrameSeparator + QStringLiteral("DDDD--''';;'''--DDDD") + kFrameSeparator;

// The fields joined by the separator; an empty last field leaves the frame ending in it.
QString composeFrame(const QStringList &fields);

// "QuIl]':'[quil-ping]':'[LOCAL]':'[USER]':'[]':'[]':'[]':'[" and its getlist twin.
QString pingFrame(const QString &localAddress, const QString &user);
QString getlistFrame(const QString &localAddress, const QString &user);

// The fields every request starts with after the mark and the verb.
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
// kBrowsePlaceholder.
QString browseTemplate(const RequestFields &r, const QString &database, const QString &tabId);
// The request of a browse step: the template with its placeholder (found whatever its
// letter case, the first one only) replaced by the query field between two separators.
QString browseStepFrame(const QString &requestTemplate, const QString &query);

// The tab id of a search or browse frame (field 8); empty when the frame has none.
QString frameTabId(const QString &frame);

} // namespace quillink
