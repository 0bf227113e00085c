#include "results/naplnac.h"

void naplnac::start(mainWind *, tablistbox *, const QByteArray &) {}
