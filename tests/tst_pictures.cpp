// The named pictures: every number loads, an accessor hands out one shared object, and the
// masks and transparent white are applied on loading.
#include "resources/pictures.h"

#include <QtTest>

namespace {

// PLAIN pictures get only the load and accessor checks; MASK ones are masked by another picture,
// SELF ones by their own stored image, and WHITE ones have pure white made transparent.
enum Kind { PLAIN, MASK, SELF, WHITE };
using Accessor = const QPixmap *(*)();

// One expected picture; the name tags data rows, and the mask accessor is read only for MASK
// entries, the others repeating their own accessor.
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
    // Written out here, not taken from the program's own list, so a wrong number there fails.
    static const QList<Entry> list = {
        { "minicasesens", 174, SELF, &pictures::minicasesens, &pictures::minicasesens },
        { "minicasenosens", 175, SELF, &pictures::minicasenosens, &pictures::minicasenosens },
        { "iconFile", 176, PLAIN, &pictures::iconFile, &pictures::iconFile },
        { "iconFolder", 177, PLAIN, &pictures::iconFolder, &pictures::iconFolder },
        { "iconDisk", 178, PLAIN, &pictures::iconDisk, &pictures::iconDisk },
        { "iconMotherDIR", 179, PLAIN, &pictures::iconMotherDIR, &pictures::iconMotherDIR },
        { "iconAlias", 180, PLAIN, &pictures::iconAlias, &pictures::iconAlias },
        { "iconsearchpic", 181, MASK, &pictures::iconsearchpic, &pictures::iconsearchmask },
        { "iconsearchmask", 182, PLAIN, &pictures::iconsearchmask, &pictures::iconsearchmask },
        { "iconbrowsepic", 183, MASK, &pictures::iconbrowsepic, &pictures::iconbrowsemask },
        { "iconbrowsemask", 184, PLAIN, &pictures::iconbrowsemask, &pictures::iconbrowsemask },
        { "platformalinuxpic", 185, PLAIN, &pictures::platformalinuxpic,
            &pictures::platformalinuxpic },
        { "settings", 227, MASK, &pictures::settings, &pictures::settingsmask },
        { "settingscopy", 228, MASK, &pictures::settingscopy, &pictures::settingsmask },
        { "settingsmask", 229, PLAIN, &pictures::settingsmask, &pictures::settingsmask },
        { "casenosens", 242, MASK, &pictures::casenosens, &pictures::casenosensmask },
        { "casenosenscopy", 243, MASK, &pictures::casenosenscopy, &pictures::casenosensmask },
        { "casenosensmask", 244, PLAIN, &pictures::casenosensmask, &pictures::casenosensmask },
        { "casesens", 245, MASK, &pictures::casesens, &pictures::casesensmask },
        { "casesenscopy", 246, MASK, &pictures::casesenscopy, &pictures::casesensmask },
        { "casesensmask", 247, PLAIN, &pictures::casesensmask, &pictures::casesensmask },
        { "searchbasic", 248, MASK, &pictures::searchbasic, &pictures::searchbasicmask },
        { "searchbasiccopy", 249, MASK, &pictures::searchbasiccopy, &pictures::searchbasicmask },
        { "searchbasicmask", 250, PLAIN, &pictures::searchbasicmask, &pictures::searchbasicmask },
        { "searchfiles", 251, MASK, &pictures::searchfiles, &pictures::searchfilesmask },
        { "searchfilescopy", 252, MASK, &pictures::searchfilescopy, &pictures::searchfilesmask },
        { "searchfilesmask", 253, PLAIN, &pictures::searchfilesmask, &pictures::searchfilesmask },
        { "searchdirs", 254, MASK, &pictures::searchdirs, &pictures::searchdirsmask },
        { "searchdirscopy", 255, MASK, &pictures::searchdirscopy, &pictures::searchdirsmask },
        { "searchdirsmask", 256, PLAIN, &pictures::searchdirsmask, &pictures::searchdirsmask },
        { "searchsql", 257, MASK, &pictures::searchsql, &pictures::searchsqlmask },
        { "searchsqlcopy", 258, MASK, &pictures::searchsqlcopy, &pictures::searchsqlmask },
        { "searchsqlmask", 259, PLAIN, &pictures::searchsqlmask, &pictures::searchsqlmask },
        { "sqlhelp", 260, MASK, &pictures::sqlhelp, &pictures::sqlhelpmask },
        { "sqlhelpcopy", 261, MASK, &pictures::sqlhelpcopy, &pictures::sqlhelpmask },
        { "sqlhelpmask", 262, PLAIN, &pictures::sqlhelpmask, &pictures::sqlhelpmask },
        { "stopicon", 263, PLAIN, &pictures::stopicon, &pictures::stopicon },
        { "stopiconmaskover", 264, PLAIN, &pictures::stopiconmaskover,
            &pictures::stopiconmaskover },
        { "quillariumsplash", 267, MASK, &pictures::quillariumsplash,
            &pictures::quillariumsplashmask },
        { "quillariumsplashmask", 268, PLAIN, &pictures::quillariumsplashmask,
            &pictures::quillariumsplashmask },
        { "wbgpreferences", 269, MASK, &pictures::wbgpreferences, &pictures::wbgpreferencesmask },
        { "wbgpreferencesmask", 270, PLAIN, &pictures::wbgpreferencesmask,
            &pictures::wbgpreferencesmask },
        { "about", 271, MASK, &pictures::about, &pictures::aboutmask },
        { "aboutmask", 272, PLAIN, &pictures::aboutmask, &pictures::aboutmask },
        { "spotlight_picbw", 273, MASK, &pictures::spotlight_picbw, &pictures::spotlight_mask },
        { "spotlight_pic", 274, MASK, &pictures::spotlight_pic, &pictures::spotlight_mask },
        { "spotlight_mask", 275, PLAIN, &pictures::spotlight_mask, &pictures::spotlight_mask },
        { "plus0", 276, WHITE, &pictures::plus0, &pictures::plus0 },
        { "plus1", 277, WHITE, &pictures::plus1, &pictures::plus1 },
        { "minus0", 278, WHITE, &pictures::minus0, &pictures::minus0 },
        { "minus1", 279, WHITE, &pictures::minus1, &pictures::minus1 },
        { "okmini0", 280, WHITE, &pictures::okmini0, &pictures::okmini0 },
        { "okmini1", 281, WHITE, &pictures::okmini1, &pictures::okmini1 },
        { "platformalinuxmask", 282, PLAIN, &pictures::platformalinuxmask,
            &pictures::platformalinuxmask },
        { "platformawinpic", 283, PLAIN, &pictures::platformawinpic, &pictures::platformawinpic },
        { "platformawinmask", 284, PLAIN, &pictures::platformawinmask,
            &pictures::platformawinmask },
        { "platformamacpic", 285, PLAIN, &pictures::platformamacpic, &pictures::platformamacpic },
        { "platformamacmask", 286, PLAIN, &pictures::platformamacmask,
            &pictures::platformamacmask },
        { "visinvisiblemask", 287, PLAIN, &pictures::visinvisiblemask,
            &pictures::visinvisiblemask },
        { "visvisiblepic", 288, PLAIN, &pictures::visvisiblepic, &pictures::visvisiblepic },
        { "visvisiblemask", 289, PLAIN, &pictures::visvisiblemask, &pictures::visvisiblemask },
        { "visinvisiblepic", 290, PLAIN, &pictures::visinvisiblepic, &pictures::visinvisiblepic },
        { "platformaspotlightmask", 291, PLAIN, &pictures::platformaspotlightmask,
            &pictures::platformaspotlightmask },
        { "platformaspotlightpic", 292, PLAIN, &pictures::platformaspotlightpic,
            &pictures::platformaspotlightpic },
    };
    // The static list is built on first call and the same one returned after, so row indices stay
    // valid between data and test functions.
    return list;
}

QImage shown(const QPixmap *picture)
{
    // ARGB32 makes qAlpha read the transparency loading applied; a picture without alpha reads
    // fully opaque.
    return picture->toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture as stored, before loading applied anything to it.
QImage stored(int number)
{
    // RGB32 ignores any alpha in the file, so only its colours are compared; number 276, for
    // instance, is read from ":/pictures/276.png".
    return QImage(QStringLiteral(":/pictures/%1.png").arg(number))
        .convertToFormat(QImage::Format_RGB32);
}

bool dark(const QImage &image, int x, int y)
{
    // Gray below 128 counts as dark: black (0) is, a gray of 128 is not.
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
    // One row per entry of the kind, tagged with its name and holding its index into entries().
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
        // One number per entry: 12 from 174 to 185, 3 from 227 to 229, 23 from 242 to 264 and 26
        // from 267 to 292 make 64.
        const QList<int> numbers = pictures::allNumbers();
        QCOMPARE(numbers.size(), 64);
        for (int number : numbers) {
            const QPixmap *picture = pictures::byNumber(number);
            QVERIFY2(picture && !picture->isNull(), qPrintable(QString::number(number)));
            // A second lookup returning the same pointer shows each picture is loaded once and
            // kept.
            QCOMPARE(pictures::byNumber(number), picture);
        }
        // numbers between the pictures name none
        for (int number : { 0, 186, 193, 230, 265, 293 })
            QCOMPARE(pictures::byNumber(number), nullptr);
    }

    // Every accessor gives the picture of its own number.
    void accessorGivesOneObject_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < entries().size(); ++i)
            QTest::newRow(entries()[i].name) << i;
    }
    void accessorGivesOneObject()
    {
        QFETCH(int, index);
        const Entry &entry = entries()[index];
        const QPixmap *first = entry.picture();
        QVERIFY(first);
        // Two calls give the same object, and byNumber with the number written here gives it too,
        // so a wrong number in the program's table fails this row.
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
        // The mask is read pixel by pixel over the picture, so sizes must match first.
        QCOMPARE(picture->size(), mask->size());
        // Converted to RGB32 so dark() reads its colours only.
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
        // The stored image, converted to RGB32, is used as the mask: the picture must be shown
        // exactly where it is dark.
        QCOMPARE(maskMismatches(image, stored(entry.number)), 0);
        int hidden = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                hidden += qAlpha(image.pixel(x, y)) == 0;
        // Some pixels hidden and some shown rules out both a mask that was never applied and one
        // that hides everything.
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
                // Only exact white (255,255,255) must become transparent; any other colour,
                // near-white too, stays opaque.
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
            // Selects the six names starting with "platforma" or "vis" and ending in "pic"; their
            // mask pictures end in "mask" and are left out.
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
        // No alpha channel either, so nothing of the badge is transparent on its own.
        QVERIFY(!picture->hasAlpha());
        // Each badge is 25 by 17 pixels.
        QCOMPARE(picture->size(), QSize(25, 17));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
