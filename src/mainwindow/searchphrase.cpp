/*
 * Turns what the search bar shows into a search phrase. The mode and case buttons are recognised
 * by comparing their picture pointers with the known pictures, and build makes the phrase from the
 * mode, the case flag and the field's text.
 */
#include "mainwindow/searchphrase.h"

#include "link/frames.h"
#include "resources/pictures.h"
#include "settings/textfunctions.h"

namespace searchphrase {

Mode modeOf(const QPixmap *p)
{
    if (!p)
        return Mode::None;
    // Pictures are compared by pointer, so only the very pixmaps that pictures returns count; an
    // equal copy elsewhere gives None.
    if (p == pictures::searchbasic() || p == pictures::searchbasiccopy())
        return Mode::Basic;
    if (p == pictures::searchfiles() || p == pictures::searchfilescopy())
        return Mode::FilesOnly;
    if (p == pictures::searchdirs() || p == pictures::searchdirscopy())
        return Mode::FoldersOnly;
    if (p == pictures::searchsql() || p == pictures::searchsqlcopy())
        return Mode::Sql;
    return Mode::None;
}

bool caseInsensitive(const QPixmap *p)
{
    return p && (p == pictures::casenosens() || p == pictures::casenosenscopy());
}

Phrase build(Mode mode, bool insensitive, const QString &fieldText)
{
    if (!isNameMode(mode))
        return { mode == Mode::Sql ? fieldText : QString(), fieldText };
    const QString text = insensitive ? fieldText.toLower() : fieldText;
    const QString head
        = insensitive ? QStringLiteral("lower(name) LIKE '%") : QStringLiteral("name LIKE '%");
    QString tail = QStringLiteral("%'");
    if (mode == Mode::FilesOnly)
        tail += QStringLiteral(" AND (itype=0 OR itype=2)");
    else if (mode == Mode::FoldersOnly)
        tail += QStringLiteral(" AND itype=1");
    // Example: FilesOnly, case-insensitive, text "Foo" gives "lower(name) LIKE '%" +
    // killBadChars("foo") + "%' AND (itype=0 OR itype=2)", and the field text becomes "foo".
    return { head + gfs::killBadChars(text) + tail, text };
}

bool carriesFrameSeparator(Mode mode, bool spotlightTicked, const QString &fieldText)
{
    if (!fieldText.contains(quillink::kFrameSeparator))
        return false;
    return mode == Mode::Sql || spotlightTicked;
}

} // namespace searchphrase
