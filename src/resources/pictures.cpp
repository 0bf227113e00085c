#include "resources/pictures.h"

#include "platform/failures.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImage>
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

// Draws the mask picture into the picture's mask: black is opaque, white transparent.
void applyMask(QPixmap *picture, const QPixmap *maskPicture)
{
    if (!picture || !maskPicture)
        return;
    QImage mask = maskPicture->toImage().convertToFormat(QImage::Format_Mono,
                                                         Qt::MonoOnly | Qt::ThresholdDither);
    if (mask.size() != picture->size()) {
        QImage full(picture->size(), QImage::Format_Mono);
        full.fill(0); // uncovered parts stay as they were: opaque
        full.setColorTable(mask.colorTable());
        full.fill(QColor(Qt::black).rgb() == mask.color(0) ? 0 : 1);
        for (int y = 0; y < qMin(mask.height(), full.height()); ++y)
            for (int x = 0; x < qMin(mask.width(), full.width()); ++x)
                full.setPixel(x, y, mask.pixelIndex(x, y));
        mask = full;
    }
    picture->setMask(QBitmap::fromImage(mask));
}

template<Kind kind>
const QPixmap *access(QPixmap *&slot, int number, const QPixmap *(*maskAccessor)())
{
    QMutexLocker guard(&lock());
    if (slot)
        return slot;
    slot = loadNumber(number);
    if constexpr (kind == MASK) {
        applyMask(slot, maskAccessor());
    } else if constexpr (kind == SELF) {
        applyMask(slot, slot);
    } else if constexpr (kind == WHITE) {
        if (slot)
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
    return {QUIL_PICTURES(QUIL_PICTURE_NUMBER)};
#undef QUIL_PICTURE_NUMBER
}

} // namespace pictures
