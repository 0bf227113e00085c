#include "app/apptexts.h"

#include "platform/loc.h"

using platform::loc;

namespace apptexts {
QString menu_newquilwin() { return loc("app.menu_newquilwin", QStringLiteral("New Quillarium Client Window")); }
QString menu_closetab() { return loc("app.menu_closetab", QStringLiteral("Close Search or Browser Tab")); }
QString menu_connectserver() { return loc("app.menu_connectserver", QStringLiteral("Connect to Server")); }
QString msg_needtosetup()
{
    return loc("app.msg_needtosetup",
               QStringLiteral("Need to setup connection to Server - ask your administrator or read "
                              "information on https://quillarium.example.org/setup"));
}
QString menu0_file() { return loc("app.menu0_file", QStringLiteral("File")); }
QString menu0_edit() { return loc("app.menu0_edit", QStringLiteral("Edit")); }
QString menu0_window() { return loc("app.menu0_window", QStringLiteral("Window")); }
QString kEditClear() { return loc("app.kEditClear", QStringLiteral("Delete")); }
QString kEditCopy() { return loc("app.kEditCopy", QStringLiteral("Copy")); }
QString kEditCut() { return loc("app.kEditCut", QStringLiteral("Cut")); }
QString kEditPaste() { return loc("app.kEditPaste", QStringLiteral("Paste")); }
QString kEditSelectAll() { return loc("app.kEditSelectAll", QStringLiteral("Select All")); }
QString kFileQuit() { return loc("app.kFileQuit", QStringLiteral("&Quit")); }
} // namespace apptexts
