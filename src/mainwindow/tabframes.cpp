/*
 * Builds a tab's id and its list headings as pure strings. For example, tabId("D", "a\"b", 3, "W")
 * joins D, a::/UV/::b, 3 and W with kTabIdSeparator.
 */
#include "mainwindow/tabframes.h"

namespace tabframes {

QString tabId(
    const QString &dateTime, const QString &phrase, qint32 counter, const QString &windowId)
{
    QString escaped = phrase;
    escaped.replace(QLatin1Char('"'), kTabIdQuote);
    return QStringList { dateTime, escaped, QString::number(counter), windowId }.join(
        kTabIdSeparator);
}

QStringList headings(const QString &text, int columnCount)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    return fields.size() == columnCount ? fields : QStringList();
}

} // namespace tabframes
