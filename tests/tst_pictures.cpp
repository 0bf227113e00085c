// The named pictures: every number loads, an accessor hands out one shared object, and the
// masks and transparent white are applied on loading.
#include "resources/pictures.h"

#include <QtTest>

namespace {

enum Kind { PLAIN, MASK, SELF, WHITE };
using Accessor = const QPixmap *(*)();

struct Entry
{
    const char *name;
    int number;
    Kind kind;
    Accessor picture;
    Accessor mask;
};

const QList<Entry> &entries()
{
    static const QList<Entry> list = {
#define QUIL_TEST_ENTRY(name, number, kind, mask)                                                  \
    { #name, number, kind, &pictures::name, &pictures::mask },
        QUIL_PICTURES(QUIL_TEST_ENTRY)
#undef QUIL_TEST_ENTRY
    };
    return list;
}

QImage shown(const QPixmap *picture)
{
    return picture->toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture as stored, before loading applied anything to it.
QImage stored(int number)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(number))
        .convertToFormat(QImage::Format_RGB32);
}

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Counts the pixels where the picture's visibility differs from what the mask image says
// (dark: shown).
int maskMismatches(const QImage &picture, const QImage &mask)
{
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            wrong += (qAlpha(picture.pixel(x, y)) > 0) != dark(mask, x, y);
    return wrong;
}

void addRows(Kind kind)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < entries().size(); ++i)
        if (entries()[i].kind == kind)
            QTest::newRow(entries()[i].name) << i;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyNumberLoadsOnce()
    {
        const QList<int> numbers = pictures::allNumbers();
        QCOMPARE(numbers.size(), 64);
        for (int number : numbers) {
            const QPixmap *picture = pictures::byNumber(number);
            QVERIFY2(picture && !picture->isNull(), qPrintable(QString::number(number)));
            QCOMPARE(pictures::byNumber(number), picture);
        }
        // numbers between the pictures name none
        for (int number : { 0, 186, 193, 230, 265, 293 })
            QCOMPARE(pictures::byNumber(number), nullptr);
    }

    void accessorGivesOneObject_data()
    {
        QTest::addColumn<int>("index");
        for (const char *name :
            { "casesens", "iconFolder", "settingsmask", "plus1", "minicasesens" })
            for (int i = 0; i < entries().size(); ++i)
                if (qstrcmp(entries()[i].name, name) == 0)
                    QTest::newRow(name) << i;
    }
    void accessorGivesOneObject()
    {
        QFETCH(int, index);
        const Entry &entry = entries()[index];
        const QPixmap *first = entry.picture();
        QVERIFY(first);
        QCOMPARE(entry.picture(), first);
        QCOMPARE(pictures::byNumber(entry.number), first);
    }

    // Each masked picture shows exactly where its mask picture is black; a shared mask
    // picture (settingsmask for settings and settingscopy) serves both.
    void maskPictureDrawnIntoMask_data() { addRows(MASK); }
    void maskPictureDrawnIntoMask()
    {
        QFETCH(int, index);
        const Entry &entry = entries()[index];
        const QPixmap *picture = entry.picture();
        const QPixmap *mask = entry.mask();
        QVERIFY(picture && mask);
        QCOMPARE(picture->size(), mask->size());
        const QImage maskImage = mask->toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(maskMismatches(shown(picture), maskImage), 0);
        // the mask picture itself stays a plain picture
        QVERIFY(mask->mask().isNull());
    }

    void ownMask_data() { addRows(SELF); }
    void ownMask()
    {
        QFETCH(int, index);
        const Entry &entry = entries()[index];
        const QImage image = shown(entry.picture());
        QCOMPARE(maskMismatches(image, stored(entry.number)), 0);
        int hidden = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                hidden += qAlpha(image.pixel(x, y)) == 0;
        QVERIFY(hidden > 0 && hidden < image.width() * image.height());
    }

    void whiteTransparent_data() { addRows(WHITE); }
    void whiteTransparent()
    {
        QFETCH(int, index);
        const Entry &entry = entries()[index];
        const QImage original = stored(entry.number);
        const QImage image = shown(entry.picture());
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool isWhite = original.pixel(x, y) == qRgb(255, 255, 255);
                white += isWhite;
                QCOMPARE(qAlpha(image.pixel(x, y)) == 0, isWhite);
            }
        QVERIFY(white > 0); // the corners at least
    }

    // The row's platform and visibility icons keep no mask; the list draws them through
    // their mask pictures itself.
    void badgesWithoutMask_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < entries().size(); ++i) {
            const QByteArray name = entries()[i].name;
            if ((name.startsWith("platforma") || name.startsWith("vis")) && name.endsWith("pic"))
                QTest::newRow(name) << i;
        }
    }
    void badgesWithoutMask()
    {
        QFETCH(int, index);
        const QPixmap *picture = entries()[index].picture();
        QVERIFY(picture);
        QVERIFY(picture->mask().isNull());
        QVERIFY(!picture->hasAlpha());
        QCOMPARE(picture->size(), QSize(25, 17));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
