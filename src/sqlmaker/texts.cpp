/*
 * Each named text is looked up through platform::loc on every call, with a key of the form
 * smartwin.xt_... and a literal text; nothing here keeps the result. The window fills its popups
 * and placeholders from these texts once, while buildCondition and tick read them again at their
 * own calls. Those later reads match what the controls show only while the lookup keeps returning
 * the same text.
 */
#include "sqlmaker/texts.h"

#include "platform/loc.h"

namespace sqlmaker {

QString Texts::xt_visible()
{
    return platform::loc("smartwin.xt_visible", "visible");
}

QString Texts::xt_invisible()
{
    return platform::loc("smartwin.xt_invisible", "invisible");
}

QString Texts::xt_equalto()
{
    return platform::loc("smartwin.xt_equalto", "equal to");
}

QString Texts::xt_lessthan()
{
    return platform::loc("smartwin.xt_lessthan", "less than");
}

QString Texts::xt_morethan()
{
    return platform::loc("smartwin.xt_morethan", "more than");
}

QString Texts::xt_createdequalto()
{
    return platform::loc("smartwin.xt_createdequalto", "created is equal to");
}

QString Texts::xt_createdbefore()
{
    return platform::loc("smartwin.xt_createdbefore", "created before");
}

QString Texts::xt_modifiedequalto()
{
    return platform::loc("smartwin.xt_modifiedequalto", "modified is equal to");
}

QString Texts::xt_modifiedbefore()
{
    return platform::loc("smartwin.xt_modifiedbefore", "modified before");
}

QString Texts::xt_modifiedafter()
{
    return platform::loc("smartwin.xt_modifiedafter", "modified after");
}

QString Texts::xt_createdafter()
{
    return platform::loc("smartwin.xt_createdafter", "created after");
}

QString Texts::xt_namecontains()
{
    // tick clears the name field only when its text matches the value this returns at that moment.
    return platform::loc("smartwin.xt_namecontains", "name contains ...");
}

QString Texts::xt_sizeinbytes()
{
    return platform::loc("smartwin.xt_sizeinbytes", "size in bytes");
}

QString Texts::xt_pathcontains()
{
    return platform::loc("smartwin.xt_pathcontains", "path contains ...");
}

} // namespace sqlmaker
