#include "resources/pictures.h"

#include "platform/failures.h"

#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRecursiveMutex>

namespace pictures {

namespace {

enum Kind { PLAIN, MASK, SELF, WHITE };

// One slot per picture; filled once by the first call that finds the picture.
// A recursive lock: loading a picture loads its mask picture through its accessor.
QRecursiveMutex &lock()
{
    static QRecursiveMutex mutex;
    return mutex;
}

QPixmap *loadNumber(int number)
{
    static const bool haveResources = QDir(QStringLiteral(":/pictures")).exists();
    if (!haveResources)
        throw platform::NilObjectFailure(QStringLiteral("The application's pictures are missing."));
    QImage image(QStringLiteral(":/pictures/%1.png").arg(number));
    if (image.isNull())
        return nullptr;
    return new QPixmap(QPixmap::fromImage(image));
}

// Draws the mask picture into the picture's mask at (0, 0), at its own size: black shows the
// picture, white hides it. What the mask picture does not cover keeps the mask it had
// (none: shown).
void applyMask(QPixmap *picture, const QPixmap &maskPicture)
{
    const QImage maskImage = maskPicture.toImage();
    const QBitmap current = picture->mask();
    QImage mask = current.isNull() ? QImage(picture->size(), QImage::Format_RGB32)
                                   : current.toImage().convertToFormat(QImage::Format_RGB32);
    if (current.isNull())
        mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.drawImage(0, 0, maskImage);
    }
    picture->setMask(QBitmap::fromImage(mask, Qt::MonoOnly | Qt::ThresholdDither));
}

platform::NilObjectFailure missingPicture(int number)
{
    return platform::NilObjectFailure(QStringLiteral("Picture %1 is missing.").arg(number));
}

template <Kind kind>
const QPixmap *access(QPixmap *&slot, int number, const QPixmap *(*maskAccessor)())
{
    QMutexLocker guard(&lock());
    if (slot)
        return slot;
    slot = loadNumber(number);
    if constexpr (kind == MASK) {
        // A missing picture stays empty and is looked for again at the next call; it can
        // take no mask, so that is a failure when the mask picture exists.
        if (const QPixmap *maskPicture = maskAccessor()) {
            if (!slot)
                throw missingPicture(number);
            applyMask(slot, *maskPicture);
        }
    } else if constexpr (kind == SELF) {
        if (slot)
            applyMask(slot, *slot);
    } else if constexpr (kind == WHITE) {
        if (!slot)
            throw missingPicture(number);
        slot->setMask(slot->createMaskFromColor(Qt::white, Qt::MaskInColor));
    }
    return slot;
}

} // namespace

#define QUIL_DEFINE_PICTURE(name, number, kind, mask)                                              \
    const QPixmap *name()                                                                          \
    {                                                                                              \
        static QPixmap *slot = nullptr;                                                            \
        return access<kind>(slot, number, &mask);                                                  \
    }
QUIL_PICTURES(QUIL_DEFINE_PICTURE)
#undef QUIL_DEFINE_PICTURE

const QPixmap *byNumber(int number)
{
#define QUIL_PICTURE_CASE(name, num, kind, mask)                                                   \
    case num:                                                                                      \
        return name();
    switch (number) {
        QUIL_PICTURES(QUIL_PICTURE_CASE)
    default:
        return nullptr;
    }
#undef QUIL_PICTURE_CASE
}

QList<int> allNumbers()
{
#define QUIL_PICTURE_NUMBER(name, num, kind, mask) num,
    return { QUIL_PICTURES(QUIL_PICTURE_NUMBER) };
#undef QUIL_PICTURE_NUMBER
}

} // namespace pictures
