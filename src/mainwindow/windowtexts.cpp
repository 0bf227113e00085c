/*
 * Maps each text id to its name and English default through one table indexed by the id. text
 * looks up a translation under a key made of an owner prefix, a dot and the name. windowText is
 * text with the window's own owner. Every owner shares the same English default for an id, while
 * translations can differ per key.
 */
#include "mainwindow/windowtexts.h"

#include "platform/loc.h"

#include <QByteArray>
#include <QCoreApplication>

namespace windowtexts {

namespace {

// One table row: the name that ends every key for the text, and the English words loc falls back
// to.
struct Text
{
    const char *name;
    const char *english;
};

// The English defaults are marked under the window's keys, so lupdate lists them.
const Text kTexts[Count] = {
    { "xt_showinbrowser",
        QT_TRANSLATE_NOOP("mainWind.xt_showinbrowser", "Show item in new Browser tab") },
    { "xt_browseheadings",
        QT_TRANSLATE_NOOP("mainWind.xt_browseheadings",
            "Name; ; ;Size;Changed;Created;MacType;MacCreator;Path") },
    { "xt_searchheadings",
        QT_TRANSLATE_NOOP("mainWind.xt_searchheadings",
            "Name; ; ;Size;Changed;Created;MacType;MacCreator;Path") },
    { "st_waitingserverresults",
        QT_TRANSLATE_NOOP("mainWind.st_waitingserverresults", "Waiting for results from server") },
    { "st_databases", QT_TRANSLATE_NOOP("mainWind.st_databases", "Databases") },
    { "status_prefwin", QT_TRANSLATE_NOOP("mainWind.status_prefwin", "Settings window ...") },
    { "status_opensqlhelp",
        QT_TRANSLATE_NOOP(
            "mainWind.status_opensqlhelp", "Open SQL help window for more complex search ...") },
    { "status_caseinsensitive",
        QT_TRANSLATE_NOOP("mainWind.status_caseinsensitive", "Case insensitive") },
    { "status_casesensitive",
        QT_TRANSLATE_NOOP("mainWind.status_casesensitive", "Case sensitive") },
    { "sot_filesonly", QT_TRANSLATE_NOOP("mainWind.sot_filesonly", "Files only") },
    { "sot_foldersonly", QT_TRANSLATE_NOOP("mainWind.sot_foldersonly", "Folders only") },
    { "sot_advsearch", QT_TRANSLATE_NOOP("mainWind.sot_advsearch", "Advanced search") },
    { "sot_basicsearch", QT_TRANSLATE_NOOP("mainWind.sot_basicsearch", "Basic search") },
};

} // namespace

const char *name(Id id)
{
    return kTexts[id].name;
}

QString text(const char *owner, Id id)
{
    // Example: owner "mainWind" and sot_filesonly give the key "mainWind.sot_filesonly". id must
    // be below Count, since it indexes the table directly.
    const QByteArray key = QByteArray(owner) + '.' + kTexts[id].name;
    // key lives until the end of this function, so its constData stays valid through the call.
    return platform::loc(key.constData(), kTexts[id].english);
}

QString windowText(Id id)
{
    return text("mainWind", id);
}

} // namespace windowtexts
