#pragma once
// The application object's named texts.
#include <QString>

namespace apptexts {
QString menu_newquilwin();
QString menu_closetab();
QString menu_connectserver();
QString msg_needtosetup();
// The steps from the setup prompt to a connected server: %1 the Preferences window's
// title, %2 the Server menu, %3 its Connect to Server item.
QString msg_firststeps();
// A first start could not write the settings file: %1 the file, %2 the reason.
QString msg_firstwritefailed();
QString menu0_file();
QString menu0_edit();
QString menu0_window();
QString kEditClear();
QString kEditCopy();
QString kEditCut();
QString kEditPaste();
QString kEditSelectAll();
QString kFileQuit();
} // namespace apptexts
