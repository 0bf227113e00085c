#pragma once
// A named picture for a window that can do without it: nullptr when the picture is
// missing or the application's pictures cannot be opened.
#include "platform/failures.h"

#include <QPixmap>

namespace prefsdetail {

inline const QPixmap *optionalPicture(const QPixmap *(*accessor)())
{
    try {
        const QPixmap *picture = accessor();
        return picture && !picture->isNull() ? picture : nullptr;
    } catch (const platform::Failure &) {
        return nullptr;
    }
}

} // namespace prefsdetail
