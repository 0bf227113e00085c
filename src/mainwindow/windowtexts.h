#pragma once
// The main window's 13 named texts. The window answers them under its own keys
// ("mainWind.sot_filesonly"); each per-tab control class answers the same texts under keys
// of its own ("mainWind.EditField1.sot_filesonly").
#include <QString>

namespace windowtexts {

enum Id {
    xt_showinbrowser,
    xt_browseheadings,
    xt_searchheadings,
    st_waitingserverresults,
    st_databases,
    status_prefwin,
    status_opensqlhelp,
    status_caseinsensitive,
    status_casesensitive,
    sot_filesonly,
    sot_foldersonly,
    sot_advsearch,
    sot_basicsearch,
    Count
};

// The text's name, as its key ends ("sot_filesonly").
const char *name(Id id);
// The text looked up under owner's key: owner, ".", the text's name.
QString text(const char *owner, Id id);
// The text under the window's own key ("mainWind.sot_filesonly").
QString windowText(Id id);

} // namespace windowtexts
