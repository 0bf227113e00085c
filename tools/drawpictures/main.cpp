// Draws the program's 64 pictures and writes them as <number>.png into the folder given
// on the command line. Masks are black where the picture shows and white where it is
// transparent, and always the size of the pictures that use them.
#include "resources/picturelist.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

const QColor ink(0x23, 0x4e, 0x78);
const QColor inkLight(0x4a, 0x86, 0xbf);
const QColor inkDark(0x17, 0x34, 0x52);
const QColor gold(0xd8, 0x95, 0x2a);
const QColor goldLight(0xf2, 0xc2, 0x5e);
const QColor cream(0xf6, 0xec, 0xd2);
const QColor paper(0xfb, 0xf8, 0xf1);
const QColor nearWhite(0xf4, 0xf8, 0xfc); // never pure white: white may become transparent
const QColor slate(0x5f, 0x6b, 0x7a);
const QColor green(0x3a, 0x93, 0x55);
const QColor red(0xc8, 0x3a, 0x32);
const QColor violet(0x7b, 0x4f, 0xb0);

QImage blank(int w, int h, bool transparent = false)
{
    QImage image(w, h, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    return image;
}

// Every picture is drawn through this painter, so antialiasing of shapes and text is switched on
// in one place. maskOf uses a plain QPainter instead.
class Painter : public QPainter
{
public:
    explicit Painter(QImage *image)
        : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
    }
};

// Round caps and joins keep short strokes and polyline corners soft at these small sizes. The
// width is in the painter's current units, so under a scaling transform it grows with the shape.
QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A mask: the shape black, the rest white, hard edges.
QImage maskOf(QSize size, const QPainterPath &shape)
{
    // Without the antialiasing hint the fill leaves only pure black and pure white pixels, which
    // lets compact store the mask with one bit per pixel. The shape is in picture pixels, so it
    // must be given in the same frame as the drawing it masks.
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.fillPath(shape, Qt::black);
    return mask;
}

// The at-rest variant of a button picture: every pixel a little nearer to white.
QImage paler(const QImage &image, qreal amount = 0.35)
{
    // The conversion drops any alpha, so only opaque pictures keep their look; every caller passes
    // one drawn on a white RGB32 canvas.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Each channel moves the given fraction of its distance to 255 and is truncated. With
            // 0.35, a channel of 0 becomes int(89.25) = 89 and 200 becomes 219, while 255 stays
            // 255, so the white background stays exactly white.
            auto mix = [amount](int v) { return int(v + (255 - v) * amount); };
            line[x] = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
        }
    }
    return out;
}

// ---- shapes shared by several pictures ------------------------------------------------------

// A quill feather standing upright, 100 units tall around (0,0), nib at the bottom.
QPainterPath quillVane()
{
    // The left and right halves are separate closed curves meeting on the shaft line x = 0. The
    // right half reaches lower (y = 38 against 32), so the vane is not symmetric.
    QPainterPath left;
    left.moveTo(0, -50);
    left.cubicTo(-7, -40, -17, -12, -13, 10);
    left.cubicTo(-11, 22, -5, 28, 0, 32);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(0, -50);
    right.cubicTo(6, -38, 14, -8, 11, 14);
    right.cubicTo(9, 26, 4, 34, 0, 38);
    right.closeSubpath();
    // Uniting the halves gives a single outline, which is filled once.
    return left.united(right);
}

// QTransform's translate, rotate and scale each act in the local frame. A vane point is therefore
// first scaled from 100 units to height, then turned by degrees about (0,0), then moved to center.
// With height 210 the scale is 2.1, and the tip at y = -50 lands 105 px from center.
QTransform quillPlace(QPointF center, qreal height, qreal degrees)
{
    QTransform t;
    t.translate(center.x(), center.y());
    t.rotate(degrees);
    t.scale(height / 100.0, height / 100.0);
    return t;
}

void drawQuill(QPainter &p, QPointF center, qreal height, qreal degrees, const QColor &vane,
    const QColor &line)
{
    p.save();
    // Combining with the painter's existing transform (true) lets the quill be drawn inside an
    // already moved or rotated painter. The save/restore pair removes it again for the caller.
    p.setTransform(quillPlace(center, height, degrees), true);
    // The gradient runs across the vane's width, x = -14 to 12 in vane units, darker at both edges
    // and lighter in the middle.
    QLinearGradient fill(-14, 0, 12, 0);
    fill.setColorAt(0, vane.darker(112));
    fill.setColorAt(0.5, vane.lighter(108));
    fill.setColorAt(1, vane.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(quillVane());
    // barbs: fine lines from the shaft out to the edge, sloping towards the tip
    p.setPen(QPen(line, 0.9, Qt::SolidLine, Qt::RoundCap));
    // Seven barb pairs start at y = -34 and step 9 units to y = 20. abs(i - 3) shortens barbs away
    // from the middle pair, so the left barb reaches x = -9 at i = 3 but only -6.6 at i = 0 or 6.
    // Pen widths here are in vane units and scale with height: 0.9 becomes about 1.9 px at height
    // 210.
    for (int i = 0; i < 7; ++i) {
        const qreal y = -34 + i * 9;
        p.drawLine(QPointF(0, y + 6), QPointF(-9 + std::abs(i - 3) * 0.8, y));
        p.drawLine(QPointF(0, y + 8), QPointF(8 - std::abs(i - 3) * 0.8, y + 3));
    }
    // shaft and nib
    p.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The shaft runs from y = -44 to 40 and the nib triangle from 38 down to 58. The whole quill
    // therefore spans -50 to 58 vane units and reaches further below (0,0) than above it.
    p.drawLine(QPointF(0, -44), QPointF(0, 40));
    QPainterPath nib;
    nib.moveTo(-1.6, 38);
    nib.lineTo(1.6, 38);
    nib.lineTo(0, 58);
    nib.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawPath(nib);
    p.restore();
}

void drawMagnifier(QPainter &p, QPointF lens, qreal radius, const QColor &color, qreal width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(color, width));
    p.drawEllipse(lens, radius, radius);
    // d is the offset along each axis of the rim point at 45 degrees. The handle starts width *
    // 0.4 beyond that point, so the thicker handle stroke meets the ring instead of covering the
    // lens, and it ends at 1.75 * radius. With lens (6.5, 6.5), radius 4.2 and width 1.8, the
    // handle runs from about (10.2, 10.2) to (13.85, 13.85).
    const qreal d = radius / std::sqrt(2.0);
    p.setPen(pen(color, width * 1.5));
    p.drawLine(lens + QPointF(d + width * 0.4, d + width * 0.4),
        lens + QPointF(radius * 1.75, radius * 1.75));
    p.restore();
}

QPainterPath documentPath(const QRectF &r)
{
    // The fold is 35% of the width. The same length is taken along the top and down the right
    // side, so the top-right corner is cut off on a 45 degree diagonal.
    const qreal fold = r.width() * 0.35;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

void drawDocument(QPainter &p, const QRectF &r, const QColor &fill, const QColor &line, qreal width,
    bool textLines = true)
{
    p.save();
    p.setPen(pen(line, width));
    p.setBrush(fill);
    p.drawPath(documentPath(r));
    const qreal fold = r.width() * 0.35;
    p.setBrush(Qt::NoBrush);
    // The crease is a vertical and a horizontal line from the fold's ends meeting inside the page.
    // It is drawn unfilled, so the turned-down corner reads as a triangle.
    p.drawPolyline(QPolygonF({ QPointF(r.right() - fold, r.top()),
        QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold) }));
    if (textLines) {
        p.setPen(pen(line.lighter(150), width * 0.8));
        // Text lines begin at 45% of the height and repeat every 18% until within 1.5 px of the
        // bottom. For a 13 px page with top 1.5, that gives lines at about 7.35, 9.69 and 12.03;
        // the next one, 14.37, is past the limit of 13.
        for (qreal y = r.top() + r.height() * 0.45; y < r.bottom() - 1.5; y += r.height() * 0.18)
            p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
    p.restore();
}

QPainterPath folderPath(const QRectF &r)
{
    // The tab is 18% of the height. The outline climbs the left side and rounds a 1 px corner with
    // quadTo. It then runs along the tab top to 38% of the width, slopes down to the body top at
    // 48%, and goes round the body.
    const qreal tabH = r.height() * 0.18;
    QPainterPath path;
    path.moveTo(r.left(), r.top() + tabH);
    path.lineTo(r.left(), r.top() + 1);
    path.quadTo(r.left(), r.top(), r.left() + 1, r.top());
    path.lineTo(r.left() + r.width() * 0.38, r.top());
    path.lineTo(r.left() + r.width() * 0.48, r.top() + tabH);
    path.lineTo(r.right(), r.top() + tabH);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

void drawFolder(QPainter &p, const QRectF &r, const QColor &fill, const QColor &line, qreal width)
{
    p.save();
    p.setPen(pen(line, width));
    // The vertical gradient runs from a lighter top to the given colour at the bottom. The line at
    // 34% of the height, inset by the pen width at both ends, marks the front flap below the tab.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(118));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.drawPath(folderPath(r));
    p.setPen(pen(line.lighter(130), width * 0.8));
    const qreal y = r.top() + r.height() * 0.34;
    p.drawLine(QPointF(r.left() + width, y), QPointF(r.right() - width, y));
    p.restore();
}

void drawCylinder(QPainter &p, const QRectF &r, const QColor &fill, const QColor &line, qreal width)
{
    // The caps are ellipses 28% of the height tall. arcTo takes degrees, with 0 at three o'clock,
    // counting counter-clockwise on screen. So a start of 180 with sweep 180 traces the lower half
    // of the bottom cap, and 0 with sweep 180 traces the upper half of the top cap, closing the
    // outline of the body.
    const qreal capH = r.height() * 0.28;
    QPainterPath body;
    body.moveTo(r.left(), r.top() + capH / 2);
    body.lineTo(r.left(), r.bottom() - capH / 2);
    body.arcTo(QRectF(r.left(), r.bottom() - capH, r.width(), capH), 180, 180);
    body.lineTo(r.right(), r.top() + capH / 2);
    body.arcTo(QRectF(r.left(), r.top(), r.width(), capH), 0, 180);
    body.closeSubpath();
    p.save();
    p.setPen(pen(line, width));
    p.setBrush(fill);
    p.drawPath(body);
    // The full top ellipse is stroked over the body as its rim, and a lower half-ellipse at 36% of
    // the height draws a band. drawArc, unlike arcTo, takes sixteenths of a degree, hence the *
    // 16.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), capH));
    p.drawArc(QRectF(r.left(), r.top() + r.height() * 0.36 - capH / 2, r.width(), capH), 180 * 16,
        180 * 16);
    p.restore();
}

// Capital A and small a as drawn strokes.
void drawCapitalA(QPainter &p, const QRectF &r, const QColor &color, qreal width)
{
    p.save();
    p.setPen(pen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({ r.bottomLeft(), QPointF(r.center().x(), r.top()), r.bottomRight() }));
    // The apex is at the top centre, so a leg at fraction t of the height lies t half-widths from
    // the centre; at 64% of the height that is 0.64 half-widths. The crossbar ends are pulled in a
    // further 0.3 pen widths so its round caps stay within the leg strokes.
    const qreal y = r.top() + r.height() * 0.64;
    const qreal inset = r.width() * 0.5 * 0.64;
    p.drawLine(QPointF(r.left() + r.width() * 0.5 - inset + width * 0.3, y),
        QPointF(r.right() - r.width() * 0.5 + inset - width * 0.3, y));
    p.restore();
}

void drawSmallA(QPainter &p, const QRectF &r, const QColor &color, qreal width)
{
    p.save();
    p.setPen(pen(color, width));
    p.setBrush(Qt::NoBrush);
    // The bowl is an ellipse 80% of the width wide, running from 42% of the height to the bottom.
    // The stem arches over the top, drops down the bowl's right edge at 80% of the width and ends
    // in a short tail to r.right().
    const qreal bowlTop = r.top() + r.height() * 0.42;
    p.drawEllipse(QRectF(r.left(), bowlTop, r.width() * 0.8, r.bottom() - bowlTop));
    QPainterPath stem;
    stem.moveTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.14);
    stem.quadTo(r.left() + r.width() * 0.5, r.top() - r.height() * 0.05, r.left() + r.width() * 0.8,
        r.top() + r.height() * 0.22);
    stem.lineTo(r.left() + r.width() * 0.8, r.bottom() - width * 0.2);
    stem.lineTo(r.right(), r.bottom());
    p.drawPath(stem);
    p.restore();
}

QPainterPath gearPath(QPointF c, qreal outer, qreal inner, int teeth, qreal hole)
{
    QPainterPath gear;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        // Each tooth takes four points a quarter tooth apart. Points 1 and 2 sit on the outer
        // radius and points 0 and 3 on the inner, giving flat-topped teeth. The - M_PI / 2 puts
        // the first point at the top. With 9 teeth there are 36 points, 10 degrees apart.
        const qreal angle = 2 * M_PI * i / steps - M_PI / 2;
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        // The first point starts the subpath and every later point extends it.
        i ? gear.lineTo(point) : gear.moveTo(point);
    }
    gear.closeSubpath();
    QPainterPath centre;
    centre.addEllipse(c, hole, hole);
    // Subtracting the hole makes it part of the returned shape, so a mask made from this path
    // leaves the centre transparent.
    return gear.subtracted(centre);
}

void drawSparkle(QPainter &p, QPointF c, qreal radius, const QColor &color)
{
    QPainterPath star;
    // Each quadTo bends towards a control point close to the centre, radius * 0.084 off each axis,
    // which pinches the sides between the four tips.
    const qreal waist = radius * 0.28;
    star.moveTo(c.x(), c.y() - radius);
    star.quadTo(c.x() + waist * 0.3, c.y() - waist * 0.3, c.x() + radius, c.y());
    star.quadTo(c.x() + waist * 0.3, c.y() + waist * 0.3, c.x(), c.y() + radius);
    star.quadTo(c.x() - waist * 0.3, c.y() + waist * 0.3, c.x() - radius, c.y());
    star.quadTo(c.x() - waist * 0.3, c.y() - waist * 0.3, c.x(), c.y() - radius);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(star);
    p.restore();
}

// ---- the pictures ---------------------------------------------------------------------------

using Pictures = std::map<QString, QImage>;

void rowIcons(Pictures &out)
{
    {
        // These 16 px row icons are drawn on transparent canvases, and no mask is made for any of
        // them.
        QImage img = blank(16, 16, true);
        Painter p(&img);
        drawDocument(p, QRectF(3, 1.5, 10, 13), Qt::white, ink, 1);
        out["iconFile"] = img;
    }
    {
        QImage img = blank(16, 16, true);
        Painter p(&img);
        drawFolder(p, QRectF(1.5, 2.5, 13, 11), gold, gold.darker(150), 1);
        out["iconFolder"] = img;
    }
    {
        QImage img = blank(16, 16, true);
        Painter p(&img);
        QLinearGradient g(0, 4, 0, 12);
        g.setColorAt(0, QColor(0xdf, 0xe3, 0xe8));
        g.setColorAt(1, QColor(0xa9, 0xb1, 0xbb));
        p.setPen(pen(slate.darker(130), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 2, 2);
        p.setPen(pen(slate, 1));
        p.drawLine(QPointF(3.5, 9), QPointF(8.5, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QPointF(11.8, 9), 1.2, 1.2);
        out["iconDisk"] = img;
    }
    {
        QImage img = blank(16, 16, true);
        Painter p(&img);
        drawFolder(p, QRectF(1.5, 3.5, 13, 10.5), gold, gold.darker(150), 1);
        p.setPen(pen(ink, 1.6));
        p.drawLine(QPointF(8, 12), QPointF(8, 6.5));
        p.drawPolyline(QPolygonF({ QPointF(5.3, 9), QPointF(8, 6.2), QPointF(10.7, 9) }));
        out["iconMotherDIR"] = img;
    }
    {
        QImage img = blank(16, 16, true);
        Painter p(&img);
        drawDocument(p, QRectF(3, 1.5, 10, 13), Qt::white, ink, 1, false);
        // the curved arrow of a reference to another item
        p.setPen(pen(ink, 1.4));
        QPainterPath arrow;
        arrow.moveTo(5.5, 12.5);
        arrow.quadTo(5.5, 7.5, 10, 7.5);
        p.drawPath(arrow);
        p.drawPolyline(QPolygonF({ QPointF(8.3, 5.6), QPointF(10.3, 7.5), QPointF(8.3, 9.4) }));
        out["iconAlias"] = img;
    }
}

void tabIcons(Pictures &out)
{
    {
        QImage img = blank(16, 16);
        Painter p(&img);
        drawMagnifier(p, QPointF(6.5, 6.5), 4.2, ink, 1.8);
        out["iconsearchpic"] = img;
        // The mask is built from its own geometry, a little larger than the strokes. The outer
        // circle of 5.4 covers the ring's radius of 4.2 plus half the 1.8 pen. The 3.4 wide stroke
        // covers the 2.7 px handle. The lens hole of 3.1 stays inside the ring's inner edge at
        // 3.3, so the background shows through the lens.
        QPainterPath shape;
        shape.addEllipse(QPointF(6.5, 6.5), 5.4, 5.4);
        QPainterPathStroker stroker;
        stroker.setWidth(3.4);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath handle;
        handle.moveTo(9.5, 9.5);
        handle.lineTo(14, 14);
        shape = shape.united(stroker.createStroke(handle));
        QPainterPath lens;
        lens.addEllipse(QPointF(6.5, 6.5), 3.1, 3.1);
        out["iconsearchmask"] = maskOf(img.size(), shape.subtracted(lens));
    }
    {
        QImage img = blank(16, 16);
        Painter p(&img);
        const QRectF r(1.5, 2.5, 13, 11);
        drawFolder(p, r, inkLight, ink, 1);
        p.setPen(pen(nearWhite, 1.2));
        p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
        p.drawPolyline(QPolygonF({ QPointF(9, 7.5), QPointF(11, 9.5), QPointF(9, 11.5) }));
        out["iconbrowsepic"] = img;
        // The outline is grown by half a pixel on every side, so the mask also covers the outer
        // half of the 1 px border.
        out["iconbrowsemask"] = maskOf(img.size(), folderPath(r.adjusted(-0.5, -0.5, 0.5, 0.5)));
    }
}

QPainterPath badgeShape()
{
    // The badge drawing and the badge masks both use this one shape, so each badge and its mask
    // line up.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1, 1, 23, 15), 5, 5);
    return shape;
}

// A rounded badge 25 x 17 in one colour with a white sign.
QImage badge(const QColor &color, const std::function<void(QPainter &)> &sign)
{
    // The sign callback runs after the background is filled, so it paints on top. It is called
    // before badge returns.
    QImage img = blank(25, 17);
    Painter p(&img);
    QLinearGradient g(0, 1, 0, 16);
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(1, color);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(badgeShape());
    sign(p);
    return img;
}

void rowBadges(Pictures &out)
{
    // The four platform badges share one shape, so one mask image is stored under four names.
    const QImage badgeMask = maskOf(QSize(25, 17), badgeShape());
    // the path separator of each kind of disk
    out["platformamacpic"] = badge(slate, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(nearWhite);
        p.drawEllipse(QPointF(12.5, 5.5), 1.8, 1.8);
        p.drawEllipse(QPointF(12.5, 11.5), 1.8, 1.8);
    });
    out["platformawinpic"] = badge(inkLight.darker(115), [](QPainter &p) {
        p.setPen(pen(nearWhite, 2));
        p.drawLine(QPointF(9.5, 4), QPointF(15.5, 13));
    });
    out["platformalinuxpic"] = badge(gold.darker(108), [](QPainter &p) {
        p.setPen(pen(nearWhite, 2));
        p.drawLine(QPointF(15.5, 4), QPointF(9.5, 13));
    });
    out["platformaspotlightpic"] = badge(violet, [](QPainter &p) {
        drawSparkle(p, QPointF(12.5, 8.5), 5.5, nearWhite);
        drawSparkle(p, QPointF(18.5, 4.5), 2.2, goldLight);
    });
    for (const char *name :
        { "platformamacmask", "platformawinmask", "platformalinuxmask", "platformaspotlightmask" })
        out[name] = badgeMask;

    // Two quadratic curves share their end points; one bulges up to y = 3 and the other down to y
    // = 14, forming the eye. The same path serves as both outline and mask.
    QPainterPath eye;
    eye.moveTo(1.5, 8.5);
    eye.quadTo(12.5, -2.5, 23.5, 8.5);
    eye.quadTo(12.5, 19.5, 1.5, 8.5);
    eye.closeSubpath();
    {
        QImage img = blank(25, 17);
        Painter p(&img);
        p.setPen(pen(ink, 1.2));
        p.setBrush(nearWhite);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        QRadialGradient iris(QPointF(12, 7.5), 4.5);
        iris.setColorAt(0, inkLight.lighter(120));
        iris.setColorAt(1, ink);
        p.setBrush(iris);
        p.drawEllipse(QPointF(12.5, 8.5), 4, 4);
        p.setBrush(inkDark);
        p.drawEllipse(QPointF(12.5, 8.5), 1.7, 1.7);
        out["visvisiblepic"] = img;
        out["visvisiblemask"] = maskOf(img.size(), eye);
    }
    {
        QImage img = blank(25, 17);
        Painter p(&img);
        const QColor grey(0x9a, 0xa3, 0xad);
        p.setPen(pen(grey, 1.2));
        p.setBrush(nearWhite);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(grey.lighter(115));
        p.drawEllipse(QPointF(12.5, 8.5), 4, 4);
        p.setPen(pen(red, 1.8));
        p.drawLine(QPointF(5, 15), QPointF(20, 2));
        out["visinvisiblepic"] = img;
        // The slash ends at (5, 15) and (20, 2), outside the eye, so its stroke is added to the
        // mask. The stroke is 3 px wide to cover the 1.8 px pen and its round caps.
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath slash;
        slash.moveTo(5, 15);
        slash.lineTo(20, 2);
        out["visinvisiblemask"] = maskOf(img.size(), eye.united(stroker.createStroke(slash)));
    }
}

// The search bar's round 32 px buttons: the picture under the pointer, a paler one at rest and
// their shared mask.
void roundButton(Pictures &out, const QString &name, const std::function<void(QPainter &)> &glyph)
{
    QImage img = blank(32, 32);
    {
        Painter p(&img);
        QLinearGradient g(0, 1, 0, 31);
        g.setColorAt(0, inkLight.lighter(112));
        g.setColorAt(1, ink);
        p.setPen(pen(inkDark, 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        glyph(p);
    }
    // The mask circle spans 1 to 31, which covers the drawn circle from 1.5 to 30.5 plus half of
    // its 1 px pen.
    QPainterPath shape;
    shape.addEllipse(QRectF(1, 1, 30, 30));
    out[name] = img;
    // Each call adds three entries: name, name + "copy" and name + "mask". The paler picture
    // changes only colours, so it shares the one mask.
    out[name + "copy"] = paler(img);
    out[name + "mask"] = maskOf(img.size(), shape);
}

void searchButtons(Pictures &out)
{
    roundButton(out, "searchbasic",
        [](QPainter &p) { drawMagnifier(p, QPointF(13.5, 13.5), 6, nearWhite, 2.4); });
    roundButton(out, "searchfiles", [](QPainter &p) {
        drawDocument(p, QRectF(8, 7, 11, 14), nearWhite, inkDark, 1.2);
        drawMagnifier(p, QPointF(18.5, 18.5), 3.8, goldLight, 2);
    });
    roundButton(out, "searchdirs", [](QPainter &p) {
        drawFolder(p, QRectF(6.5, 8.5, 15, 12), goldLight, inkDark, 1.2);
        drawMagnifier(p, QPointF(19, 19), 3.8, nearWhite, 2);
    });
    roundButton(out, "searchsql", [](QPainter &p) {
        drawCylinder(p, QRectF(8, 7, 12, 15), nearWhite, inkDark, 1.2);
        drawMagnifier(p, QPointF(19.5, 19), 3.8, goldLight, 2);
    });
    roundButton(out, "casenosens", [](QPainter &p) {
        drawCapitalA(p, QRectF(6, 9, 9, 13), nearWhite, 2);
        p.setPen(pen(goldLight, 1.6));
        p.drawLine(QPointF(16.5, 14.5), QPointF(19.5, 14.5));
        p.drawLine(QPointF(16.5, 17.5), QPointF(19.5, 17.5));
        drawSmallA(p, QRectF(21, 13, 6, 9), nearWhite, 1.7);
    });
    roundButton(out, "casesens", [](QPainter &p) {
        drawCapitalA(p, QRectF(6, 9, 9, 13), nearWhite, 2);
        p.setPen(pen(goldLight, 1.6));
        p.drawLine(QPointF(16.5, 14.5), QPointF(19.5, 14.5));
        p.drawLine(QPointF(16.5, 17.5), QPointF(19.5, 17.5));
        p.setPen(pen(goldLight, 1.3));
        p.drawLine(QPointF(17, 20), QPointF(19, 12));
        drawSmallA(p, QRectF(21, 13, 6, 9), nearWhite, 1.7);
    });
    roundButton(out, "sqlhelp", [](QPainter &p) {
        drawCylinder(p, QRectF(7, 8, 12, 15), nearWhite, inkDark, 1.2);
        // a pencil: the condition is written for the user
        p.save();
        p.translate(20, 15);
        p.rotate(40);
        p.setPen(pen(inkDark, 0.8));
        p.setBrush(goldLight);
        p.drawRect(QRectF(-1.8, -8, 3.6, 11));
        p.setBrush(cream);
        p.drawPolygon(QPolygonF({ QPointF(-1.8, 3), QPointF(1.8, 3), QPointF(0, 6.5) }));
        p.restore();
    });
}

void spotlightIcons(Pictures &out)
{
    // The inner lambda captures the colours by reference. This holds because badge calls it before
    // returning.
    auto draw = [](const QColor &base, const QColor &star, const QColor &small) {
        QImage img = badge(base, [&](QPainter &p) {
            drawSparkle(p, QPointF(11, 8.5), 5.5, star);
            drawSparkle(p, QPointF(18, 5), 2.5, small);
            drawSparkle(p, QPointF(17.5, 12.5), 1.8, small);
        });
        return img;
    };
    out["spotlight_pic"] = draw(violet, nearWhite, goldLight);
    out["spotlight_picbw"] = draw(QColor(0x9a, 0xa0, 0xa8), nearWhite, QColor(0xdd, 0xe0, 0xe4));
    // This is the same shape the badges use, so the mask matches theirs.
    out["spotlight_mask"] = maskOf(QSize(25, 17), badgeShape());
}

void settingsButton(Pictures &out)
{
    // An outer radius of 21 around (24, 24) reaches from 3 to 45 in the 48 px square. The mask is
    // the gear path itself, hole included. The gold ring at radius 10.5 lies on the solid part,
    // between the 6.5 hole and the tooth roots at 16.
    const QPainterPath gear = gearPath(QPointF(24, 24), 21, 16, 9, 6.5);
    QImage img = blank(48, 48);
    {
        Painter p(&img);
        QRadialGradient g(QPointF(19, 17), 30);
        g.setColorAt(0, inkLight.lighter(120));
        g.setColorAt(1, ink);
        p.setPen(pen(inkDark, 1));
        p.setBrush(g);
        p.drawPath(gear);
        p.setPen(pen(goldLight, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 10.5, 10.5);
    }
    out["settings"] = img;
    out["settingscopy"] = paler(img);
    out["settingsmask"] = maskOf(img.size(), gear);
}

void stopIcon(Pictures &out)
{
    QImage img = blank(16, 16);
    {
        Painter p(&img);
        QLinearGradient g(0, 1, 0, 15);
        g.setColorAt(0, red.lighter(125));
        g.setColorAt(1, red.darker(110));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(pen(nearWhite, 1.8));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    QPainterPath disc;
    // The mask disc runs from 0.5 to 15.5, half a pixel beyond the drawn disc at 1 to 15, which is
    // filled without an outline.
    disc.addEllipse(QRectF(0.5, 0.5, 15, 15));
    out["stopicon"] = img;
    out["stopiconmaskover"] = maskOf(img.size(), disc);
}

// Their own masks: dark shows, light is transparent. A filled tile is case-sensitive, the
// letters alone case-insensitive.
void miniCaseToggles(Pictures &out)
{
    {
        QImage img = blank(16, 16);
        Painter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(inkDark);
        // The filled tile covers the whole 16 px square, so only its rounded corners stay white.
        p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
        drawCapitalA(p, QRectF(2, 3, 6.5, 10), Qt::white, 1.6);
        drawSmallA(p, QRectF(9.5, 6.5, 4.5, 6.5), Qt::white, 1.4);
        out["minicasesens"] = img;
    }
    {
        QImage img = blank(16, 16);
        Painter p(&img);
        p.setPen(pen(inkDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        drawCapitalA(p, QRectF(2, 3, 6.5, 10), inkDark, 1.6);
        drawSmallA(p, QRectF(9.5, 6.5, 4.5, 6.5), inkDark, 1.4);
        out["minicasenosens"] = img;
    }
}

// The Preferences window's 18 px buttons on white, which becomes transparent.
void miniButtons(Pictures &out)
{
    // The lambda captures out by reference. For the name "plus" it stores "plus0", the full
    // picture, and "plus1", paled by 0.4. No mask is made for these buttons.
    auto button = [&](const QString &name, const QColor &color,
                      const std::function<void(QPainter &)> &sign) {
        QImage img = blank(18, 18);
        {
            Painter p(&img);
            QLinearGradient g(0, 1, 0, 17);
            g.setColorAt(0, color.lighter(125));
            g.setColorAt(1, color);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QRectF(1, 1, 16, 16));
            sign(p);
        }
        out[name + "0"] = img;
        out[name + "1"] = paler(img, 0.4);
    };
    button("plus", ink, [](QPainter &p) {
        p.setPen(pen(nearWhite, 2));
        p.drawLine(QPointF(9, 5), QPointF(9, 13));
        p.drawLine(QPointF(5, 9), QPointF(13, 9));
    });
    button("minus", red, [](QPainter &p) {
        p.setPen(pen(nearWhite, 2));
        p.drawLine(QPointF(5, 9), QPointF(13, 9));
    });
    button("okmini", green, [](QPainter &p) {
        p.setPen(pen(nearWhite, 2));
        p.drawPolyline(QPolygonF({ QPointF(5, 9.5), QPointF(8, 12.5), QPointF(13, 6) }));
    });
}

QFont wordmarkFont(int pixelSize)
{
    // The size is set in pixels rather than points, so the text size in the picture does not
    // depend on screen resolution.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setItalic(true);
    font.setBold(true);
    return font;
}

// The wordmark's font at the largest size up to maxPixels that fits the width.
QFont fittingWordmark(int width, int maxPixels)
{
    // The font starts at maxPixels and shrinks one pixel at a time until the wordmark's advance
    // fits width. The loop also stops at 8 px, where the text may still be wider than width.
    QFont font = wordmarkFont(maxPixels);
    while (font.pixelSize() > 8
        && QFontMetrics(font).horizontalAdvance(QStringLiteral("Quillarium")) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void splash(Pictures &out)
{
    const QRectF card(0, 0, 472, 288);
    QPainterPath shape;
    // The rounded card fills the whole image. Its corners outside the path stay white, and the
    // mask, built from the same path, hides them.
    shape.addRoundedRect(card, 26, 26);
    QImage img = blank(472, 288);
    {
        Painter p(&img);
        QLinearGradient g(0, 0, 0, 288);
        g.setColorAt(0, inkLight.darker(105));
        g.setColorAt(1, inkDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(shape);
        // a thin gold frame inside the edge
        p.setPen(QPen(gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(10, 10, -10, -10), 18, 18);
        drawQuill(p, QPointF(118, 140), 210, 28, cream, gold.darker(120));
        // The font is fitted to 260 px, the same width as the text box starting at x = 180, so the
        // centred wordmark stays inside the box.
        p.setFont(fittingWordmark(260, 48));
        p.setPen(cream);
        p.drawText(QRectF(180, 100, 260, 70), Qt::AlignCenter, QStringLiteral("Quillarium"));
        p.setPen(QPen(gold, 2, Qt::SolidLine, Qt::RoundCap));
        // The rule runs from 220 to 400; the sparkle sits at its midpoint, 310.
        p.drawLine(QPointF(220, 178), QPointF(400, 178));
        drawSparkle(p, QPointF(310, 178), 6, goldLight);
    }
    out["quillariumsplash"] = img;
    out["quillariumsplashmask"] = maskOf(img.size(), shape);
}

void about(Pictures &out)
{
    QPainterPath shape;
    shape.addEllipse(QRectF(0, 0, 134, 134));
    QImage img = blank(134, 134);
    {
        Painter p(&img);
        QRadialGradient g(QPointF(55, 45), 95);
        g.setColorAt(0, inkLight);
        g.setColorAt(1, inkDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(shape);
        p.setPen(QPen(gold, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(6, 6, 122, 122));
        drawQuill(p, QPointF(67, 56), 80, 30, cream, gold.darker(120));
        // The font is fitted to 96 px inside a 100 px box, leaving about 2 px on each side.
        p.setFont(fittingWordmark(96, 15));
        p.setPen(cream);
        p.drawText(QRectF(17, 92, 100, 22), Qt::AlignCenter, QStringLiteral("Quillarium"));
    }
    out["about"] = img;
    out["aboutmask"] = maskOf(img.size(), shape);
}

void preferencesBackdrop(Pictures &out)
{
    QImage img = blank(500, 265);
    {
        Painter p(&img);
        QLinearGradient g(0, 0, 0, 265);
        g.setColorAt(0, paper);
        g.setColorAt(1, QColor(0xf1, 0xec, 0xe0));
        // fillRect covers the whole image and the mask is a full rectangle, so every pixel is
        // kept. That mask is all black, so compact stores it with one bit per pixel.
        p.fillRect(img.rect(), g);
        // a faint quill on the right, where no control lies
        drawQuill(
            p, QPointF(445, 110), 190, 24, QColor(0xe6, 0xe0, 0xd0), QColor(0xdc, 0xd3, 0xbf));
        p.setPen(QPen(gold.lighter(135), 1));
        // y = 212.5 centres the 1 px pen on pixel row 212, so the antialiased line covers a single
        // row.
        p.drawLine(QPointF(20, 212.5), QPointF(480, 212.5));
    }
    QPainterPath whole;
    whole.addRect(QRectF(0, 0, 500, 265));
    out["wbgpreferences"] = img;
    out["wbgpreferencesmask"] = maskOf(img.size(), whole);
}

// ---- writing --------------------------------------------------------------------------------

// The smallest lossless PNG form: one bit for black-and-white masks, a palette of the exact
// colours when there are at most 256, else full colour.
QImage compact(const QImage &source)
{
    // Pictures with alpha are converted to straight ARGB32 rather than premultiplied. The colours
    // collected, and later the palette, then carry each pixel's own colour with its alpha.
    const bool alpha = source.hasAlphaChannel();
    const QImage image
        = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Scanning stops as soon as more than 256 colours have been seen, since the result is full
    // colour from then on.
    for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        colours.unite(QSet<QRgb>(line, line + image.width()));
    }
    if (colours.size() > 256)
        return image;
    const QSet<QRgb> blackAndWhite { qRgb(0, 0, 0), qRgb(255, 255, 255) };
    // QSet::contains with a set tests for a subset. A picture with no alpha whose colours are only
    // black, only white, or both goes to one bit. Masks qualify because maskOf draws without
    // antialiasing.
    if (!alpha && blackAndWhite.contains(colours))
        return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // The palette lists each colour once, in order of first appearance. Every pixel's colour is in
    // the table exactly, so the threshold conversion maps each pixel to its own entry.
    QList<QRgb> table;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!table.contains(line[x]))
                table.append(line[x]);
    }
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

bool write(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0); // smallest file
    // A failure is reported with the writer's own message. Returning false lets main go on writing
    // the other files and still exit with 1.
    if (writer.write(compact(image)))
        return true;
    QTextStream(stderr) << path << ": " << writer.errorString() << "\n";
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before fonts are used, and the wordmark is both measured and
    // drawn as text.
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2; every other failure exits with 1.
    if (argc != 2) {
        QTextStream(stderr) << "usage: drawpictures <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // An existing folder is used as it is. Otherwise mkpath creates it together with any missing
    // parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot make " << folder.path() << "\n";
        return 1;
    }

    // Each function adds its pictures to one map keyed by name. A name set twice keeps the later
    // image.
    Pictures pictures;
    rowIcons(pictures);
    tabIcons(pictures);
    rowBadges(pictures);
    searchButtons(pictures);
    spotlightIcons(pictures);
    settingsButton(pictures);
    stopIcon(pictures);
    miniCaseToggles(pictures);
    miniButtons(pictures);
    splash(pictures);
    about(pictures);
    preferencesBackdrop(pictures);

    struct Entry
    {
        const char *name;
        int number;
    };
    // Each QUIL_PICTURE_ENTRY that QUIL_PICTURES expands to becomes one entry, built from its name
    // (stringised by #name) and its number. The kind and mask arguments are not used here.
    const Entry entries[] = {
#define QUIL_PICTURE_ENTRY(name, number, kind, mask) { #name, number },
        QUIL_PICTURES(QUIL_PICTURE_ENTRY)
#undef QUIL_PICTURE_ENTRY
    };
    bool ok = true;
    // A listed picture without a drawing is reported and skipped, and the other files are still
    // written.
    for (const Entry &entry : entries) {
        const auto found = pictures.find(QString::fromLatin1(entry.name));
        if (found == pictures.end()) {
            QTextStream(stderr) << "no drawing for " << entry.name << "\n";
            ok = false;
            continue;
        }
        // write is called before && ok, so an earlier failure does not stop later files from being
        // written. Each file is named by the picture's number, such as 12.png.
        ok = write(found->second, folder.filePath(QStringLiteral("%1.png").arg(entry.number)))
            && ok;
    }
    // When every entry found its drawing, a map larger than the list holds drawings that no entry
    // names.
    if (pictures.size() != std::size(entries)) {
        QTextStream(stderr) << "drawings that no picture uses: "
                            << pictures.size() - std::size(entries) << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
