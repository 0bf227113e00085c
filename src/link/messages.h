#pragma once
// Reading the server's messages. They are XML text but are read by plain substring
// search, as the server writes them: tags and attributes are found by their text
// (letter case ignored) and values are taken unchanged from between double quotes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace quillink {

// Attribute values. The server echoes the tab id and the query inside double quotes, and
// they may hold tags or quotes of their own. A value opens at =" and is closed by the first
// quote that is followed by what may follow a value: the end of the tag (">", "/>", "?>")
// or, after blanks, the next attribute's name, "=" and its opening quote. Any other quote
// belongs to the value.
enum class ValueEnd { No, Yes, NeedMore };
// Whether the quote just before afterQuote closes a value; NeedMore when the bytes up to
// end do not tell yet.
ValueEnd quoteEndsValue(const char *afterQuote, const char *end);
// Like platform::findBytes, for a needle that lies outside every attribute value.
qsizetype findOutsideValues(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0);

// The root element's name: the text between the first "<" from the 55th character on
// (the declaration's length) and the next ">". Empty when there is none.
QString rootName(const QByteArray &message);

struct Answer
{
    QString action;
    QString system;
    QString databases; // the text between "<databases>" and "</databases>"
};
Answer parseAnswer(const QString &message);

// Whether the system text's second "***::::***" field is "+spotlight".
bool spotlightOffered(const QString &system);

struct DatabaseList
{
    QStringList names; // as shown
    QStringList paths; // identifiers sent in requests, index-aligned with names
};
// One entry per `<database name="NAME" path="PATH" />`, in the server's order. Values are
// looked for inside their own element only; an element that lacks one of the two is left
// out whole, so names and identifiers never shift against each other.
DatabaseList parseDatabaseList(const QString &data);

struct ResultMessage
{
    QString window;
    QString tab;
    QByteArray records; // the text between "<records>" and "</records>", as it arrived
};
// Takes the message over: the records are cut out of it in place.
ResultMessage parseResult(QByteArray message);

// Routing: the indices of every window whose id equals windowId (two windows opened in one
// second at one list position share an id). The index after "::::" in the id comes first
// when it matches, then the others from the start of the list; empty when none matches.
QList<int> findWindowIndices(const QStringList &windowIds, const QString &windowId);
// The index of the first tab id equal to tabId, or -1.
int findTabIndex(const QStringList &tabIds, const QString &tabId);

} // namespace quillink
