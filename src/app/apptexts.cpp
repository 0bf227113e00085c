/*
 * Each function returns one user-visible text through platform::loc, keyed by "app." and the
 * function's own name, with the English text as the fallback argument. Texts holding %1 to %3 are
 * filled in by callers, so a translation must keep those markers. In the Quit text, the ampersand
 * marks the letter Qt underlines as the menu's keyboard shortcut, and it is not shown.
 */
#include "app/apptexts.h"

#include "platform/loc.h"

using platform::loc;

namespace apptexts {
QString menu_newquilwin()
{
    return loc("app.menu_newquilwin", "New Quillarium Client Window");
}
QString menu_closetab()
{
    return loc("app.menu_closetab", "Close Search or Browser Tab");
}
QString menu_connectserver()
{
    return loc("app.menu_connectserver", "Connect to Server");
}
QString msg_needtosetup()
{
    return loc("app.msg_needtosetup",
        "Need to setup connection to Server - ask your administrator or read "
        "information on https://quillarium.example.org/setup");
}
QString msg_firststeps()
{
    return loc("app.msg_firststeps",
        "To set up a server: in the %1 window that opens now, type the server's name, "
        "address and port, and press OK. Then choose %2 > %3.");
}
QString msg_firstwritefailed()
{
    return loc("app.msg_firstwritefailed",
        "The settings could not be saved to \"%1\": %2\nQuillarium starts with default "
        "settings; OK in the Settings window tries to save them again.");
}
QString menu0_file()
{
    return loc("app.menu0_file", "File");
}
QString menu0_edit()
{
    return loc("app.menu0_edit", "Edit");
}
QString menu0_window()
{
    return loc("app.menu0_window", "Window");
}
QString kEditClear()
{
    return loc("app.kEditClear", "Delete");
}
QString kEditCopy()
{
    return loc("app.kEditCopy", "Copy");
}
QString kEditCut()
{
    return loc("app.kEditCut", "Cut");
}
QString kEditPaste()
{
    return loc("app.kEditPaste", "Paste");
}
QString kEditSelectAll()
{
    return loc("app.kEditSelectAll", "Select All");
}
QString kFileQuit()
{
    // Removing the ampersand removes the Alt-key shortcut for Quit.
    return loc("app.kFileQuit", "&Quit");
}
} // namespace apptexts
