#pragma once
// The search phrase of a new tab, as a pure function of what the search bar shows.
// The window's getPhrase calls it.
#include <QString>

class QPixmap;

namespace searchphrase {

enum class Mode { None, Basic, FilesOnly, FoldersOnly, Sql };

inline bool isNameMode(Mode mode)
{
    return mode == Mode::Basic || mode == Mode::FilesOnly || mode == Mode::FoldersOnly;
}

// The search mode shown by the mode button's picture: basic, files only, folders only,
// SQL, each by its hover or resting picture; any other picture is no mode.
Mode modeOf(const QPixmap *modePicture);
// Whether the case button's picture means case-insensitive (casenosens or its resting form).
bool caseInsensitive(const QPixmap *casePicture);

struct Phrase
{
    QString phrase;
    // The search field's text afterwards: lowered in the case-insensitive name modes,
    // otherwise the text as it was.
    QString fieldText;
};

// The phrase for the field's text: in the SQL mode the text itself; in a name mode a
// LIKE condition on the (lowered) name with the text escaped by gfs::killBadChars; with
// no mode the empty text.
Phrase build(Mode mode, bool caseInsensitive, const QString &fieldText);

// Whether a search would send a field holding the request frame's field separator: the
// SQL text (the field's text in the SQL mode) or the Spotlight text (the field's text
// while Spotlight is ticked). Name searches escape the apostrophes it needs.
bool carriesFrameSeparator(Mode mode, bool spotlightTicked, const QString &fieldText);

} // namespace searchphrase
