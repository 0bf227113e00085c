// The look of a result list, checked on a grabbed image: stripes, the selected row, icons.
#include "results/recordparser.h"
#include "results/resultmodel.h"
#include "results/resultpainting.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

using namespace results;

namespace {

const QColor kStripe(240, 240, 240);

QByteArray item(const QByteArray &mark, const QByteArray &vis)
{
    return R"(<record name="n" itype="0" disk="D::/::)" + mark + R"(" size="1" vis=")" + vis
        + R"(" mt="" mc=""/>)";
}

bool uniform(const QImage &image, const QRect &rect, const QColor &colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
    return true;
}

} // namespace

class tst_ResultPainting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stripesIconsAndTheSelectedRow();

private:
    QRect cell(int row, int column) const
    {
        return m_view.visualRect(m_model.index(row, column)).adjusted(0, 0, -1, -1);
    }
    // The right end of the size cell, where no text reaches.
    QRect plain(int row) const
    {
        const QRect c = cell(row, SizeColumn);
        return QRect(c.right() - 20, c.top(), 20, c.height());
    }
    QImage grab() const { return m_view.viewport()->grab().toImage(); }

    ResultModel m_model;
    QTableView m_view;
};

void tst_ResultPainting::initTestCase()
{
    QByteArray text = item(":", "1") + item(":", "1") + item("/", "0") + item("x", "1")
        + item("\\", "1") + item("asl", "1") + item(":", "1") + item(":", "0")
        + R"(<record name="disk" itype="0" disk="::/:::" vis="quil-disk"/>)";
    m_model.startResult(text, TabKind::Browse);
    m_model.appendRows(rowsFromRecords(text, TabKind::Browse));
    m_view.setModel(&m_model);
    installResultPainting(&m_view);
    m_view.setShowGrid(false);
    m_view.verticalHeader()->hide();
    m_view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view.verticalHeader()->setDefaultSectionSize(20);
    m_view.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view.setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = { 150, 25, 25, 100, 150, 150, 60, 60, 500 };
    for (int c = 0; c < ColumnCount; ++c)
        m_view.setColumnWidth(c, widths[c]);
    m_view.resize(600, 300);
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
}

void tst_ResultPainting::stripesIconsAndTheSelectedRow()
{
    const QColor base = m_view.palette().color(QPalette::Base);
    QImage image = grab();

    // Stripes: even rows, none on odd rows; row 3 has no platform icon.
    QVERIFY(uniform(image, cell(3, PlatformColumn), base));
    QVERIFY(uniform(image, plain(3), base));
    QVERIFY(uniform(image, plain(4), kStripe));
    QVERIFY(uniform(image, plain(0), kStripe));

    // Platform icons by mark; same mark, same picture.
    QVERIFY(!uniform(image, cell(0, PlatformColumn), kStripe));
    QCOMPARE(image.copy(cell(0, PlatformColumn)), image.copy(cell(6, PlatformColumn)));
    QVERIFY(
        image.copy(cell(0, PlatformColumn)) != image.copy(cell(2, PlatformColumn))); // Mac, Linux
    QVERIFY(
        image.copy(cell(0, PlatformColumn)) != image.copy(cell(4, PlatformColumn))); // Mac, Windows
    QVERIFY(image.copy(cell(0, PlatformColumn))
        != image.copy(cell(5, PlatformColumn))); // Mac, Spotlight
    QVERIFY(image.copy(cell(4, PlatformColumn)) != image.copy(cell(6, PlatformColumn)));
    // Visibility icons by value; the disk row has none.
    QVERIFY(image.copy(cell(6, VisibilityColumn))
        != image.copy(cell(2, VisibilityColumn))); // visible, invisible
    QVERIFY(!uniform(image, cell(2, VisibilityColumn), kStripe));
    QVERIFY(uniform(image, cell(8, VisibilityColumn), kStripe));
    QVERIFY(!uniform(image, cell(1, VisibilityColumn), base));

    // Under the last row the stripes go on: row positions 9 (bare) and 10 (striped).
    const QRect last = plain(8);
    QVERIFY(uniform(image, last.translated(0, 20), base));
    QVERIFY(uniform(image, last.translated(0, 40), kStripe));

    // The selected row: no stripe, no icons.
    m_view.selectRow(0);
    image = grab();
    const QColor highlight = image.pixelColor(plain(0).center());
    QVERIFY(highlight != kStripe);
    QVERIFY(uniform(image, cell(0, 1), highlight));
    QVERIFY(uniform(image, cell(0, 2), highlight));
    QVERIFY(!uniform(image, cell(6, 1), kStripe));
}

QTEST_MAIN(tst_ResultPainting)
#include "tst_resultpainting.moc"
