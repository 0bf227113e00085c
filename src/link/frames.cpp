/*
 * Builds every frame the client writes as fields joined by the separator, each starting with the
 * mark and a verb. Cycle frames carry the local address, user and ticket and end in three empty
 * fields. Search and browse frames share a five-field head, and a browse template lets each browse
 * step fill in only its query.
 */
#include "link/frames.h"

#include "link/connection.h"
#include "platform/text.h"

namespace quillink {

QString composeFrame(const QStringList &fields)
{
    return fields.join(kFrameSeparator);
}

static QString cycleFrame(const QString &verb, const QString &localAddress, const QString &user)
{
    // Fields 6 to 8 (databases, query, tab id) are empty in the cycle's own frames.
    return composeFrame({ kFrameMark, verb, localAddress, user, gfs::urobticket(QString()),
        QString(), QString(), QString() });
}

QString pingFrame(const QString &localAddress, const QString &user)
{
    return cycleFrame(QStringLiteral("quil-ping"), localAddress, user);
}

QString getlistFrame(const QString &localAddress, const QString &user)
{
    return cycleFrame(QStringLiteral("quil-getlist"), localAddress, user);
}

static QString requestHead(const RequestFields &r, const QString &verb)
{
    // The head is joined on its own and then passed as one field, which gives the same text as
    // listing its five fields directly, so a search frame has nine fields.
    return composeFrame({ kFrameMark, verb, r.localAddress, r.user, r.ticket });
}

QString searchFrame(const RequestFields &r, const QString &databases, const QString &phrase,
    const QString &tabId, const QString &spotlight)
{
    return composeFrame(
        { requestHead(r, QStringLiteral("quil-search")), databases, phrase, tabId, spotlight });
}

QString browseFrame(const RequestFields &r, const QString &database, const QString &tabId)
{
    return composeFrame(
        { requestHead(r, QStringLiteral("quil-browse")), database, kGetDisksQuery, tabId });
}

QString browseTemplate(const RequestFields &r, const QString &database, const QString &tabId)
{
    // The placeholder holds the separators on both sides of the query, so browseStepFrame putting
    // back separator, query, separator gives the eight-field shape of browseFrame.
    return requestHead(r, QStringLiteral("quil-browse")) + kFrameSeparator + database
        + kBrowsePlaceholder + tabId;
}

QString browseStepFrame(const QString &requestTemplate, const QString &query)
{
    return platform::textReplaceFirst(
        requestTemplate, kBrowsePlaceholder, kFrameSeparator + query + kFrameSeparator);
}

QString frameTabId(const QString &frame)
{
    const QStringList fields = frame.split(kFrameSeparator);
    // Index 7 is the eighth field: the tab id in search and browse frames, and empty in a cycle
    // frame.
    return fields.size() > 7 ? fields.at(7) : QString();
}

} // namespace quillink
