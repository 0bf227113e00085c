#pragma once
// The result filler: turns a result's records into the rows of one tab's list.
#include <QByteArray>

class mainWind;
class tablistbox;

class naplnac
{
public:
    // Starts filling `list` (a tab of `window`) from the text between "<records>" and
    // "</records>" of a result message, as the UTF-8 bytes that arrived. Returns at once.
    static void start(mainWind *window, tablistbox *list, const QByteArray &records);
};
