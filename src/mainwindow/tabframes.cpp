#include "mainwindow/tabframes.h"

namespace tabframes {

static const QString kSeparator = QStringLiteral("]':'[");

QString tabId(
    const QString &dateTime, const QString &phrase, qint32 counter, const QString &windowId)
{
    QString escaped = phrase;
    escaped.replace(QLatin1Char('"'), kTabIdQuote);
    return QStringList { dateTime, escaped, QString::number(counter), windowId }.join(
        kTabIdSeparator);
}

static QString head(const RequestFields &r, const QString &verb)
{
    return QStringList { QStringLiteral("QuIl"), verb, r.localAddress, r.user, r.ticket }.join(
        kSeparator);
}

QString searchFrame(const RequestFields &r, const QString &databases, const QString &phrase,
    const QString &tabId, const QString &spotlight)
{
    return QStringList { head(r, QStringLiteral("quil-search")), databases, phrase, tabId,
        spotlight }
        .join(kSeparator);
}

QString browseFrame(const RequestFields &r, const QString &database, const QString &tabId)
{
    return QStringList { head(r, QStringLiteral("quil-browse")), database, kGetDisksQuery, tabId }
        .join(kSeparator);
}

QString browseTemplate(const RequestFields &r, const QString &database, const QString &tabId)
{
    return head(r, QStringLiteral("quil-browse")) + kSeparator + database + browsePlaceholder
        + tabId;
}

QStringList headings(const QString &text, int columnCount)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    return fields.size() == columnCount ? fields : QStringList();
}

} // namespace tabframes
