#pragma once
// The program's named pictures. Each accessor loads its picture once, by number, from
// the resources (":/pictures/<number>.png"), applies its mask or transparent white, and
// returns the very same object on every later call, so a picture button's state can be
// told by comparing pointers. nullptr when the resources hold no such picture.
// Call on the GUI thread (QPixmap is a GUI-thread object).
#include "resources/picturelist.h"

#include <QPixmap>

namespace pictures {

#define QUIL_DECLARE_PICTURE(name, number, kind, mask) const QPixmap *name();
QUIL_PICTURES(QUIL_DECLARE_PICTURE)
#undef QUIL_DECLARE_PICTURE

// The accessor of a picture number, or nullptr for a number that names no picture.
const QPixmap *byNumber(int number);
// Every picture number, in table order.
QList<int> allNumbers();

} // namespace pictures
