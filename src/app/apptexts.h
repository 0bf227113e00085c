#pragma once
// The application object's named texts.
#include <QString>

namespace apptexts {
QString menu_newquilwin();
QString menu_closetab();
QString menu_connectserver();
QString msg_needtosetup();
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
