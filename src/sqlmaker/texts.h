#pragma once
// The SQL maker's named texts, looked up at each use: the popups' items, the fields'
// placeholders, and the items that the condition recognises in a chosen popup text.
// The window inherits them, so they read as smartwin::xt_visible() and so on.
#include <QString>

namespace sqlmaker {

struct Texts
{
    static QString xt_visible();
    static QString xt_invisible();
    static QString xt_equalto();
    static QString xt_lessthan();
    static QString xt_morethan();
    static QString xt_createdequalto();
    static QString xt_createdbefore();
    static QString xt_modifiedequalto();
    static QString xt_modifiedbefore();
    static QString xt_modifiedafter();
    static QString xt_createdafter();
    static QString xt_namecontains();
    static QString xt_sizeinbytes();
    static QString xt_pathcontains();
};

} // namespace sqlmaker
