#include "moving/ClickSlider.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

QRect handleRect(ClickSlider& s)
{
    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = s.orientation();
    opt.minimum = s.minimum();
    opt.maximum = s.maximum();
    opt.sliderPosition = s.sliderPosition();
    opt.sliderValue = s.value();
    opt.subControls = QStyle::SC_All;
    return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &s);
}

// Pixels of the rectangle that have the colour.
int countOf(const QImage& image, const QRect& r, const QColor& colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// A window of the editors' dark colour, as the sliders stand on.
void darken(QWidget& window)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x40));
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

QImage look(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The save-block sliders draw themselves: the thumb must stand where the mouse finds it,
// and a dragged or focused slider must look different from a resting one.
class TestClickSlider : public QObject
{
    Q_OBJECT

private slots:
    void theThumbIsDrawnWhereTheMouseFindsIt_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("first column") << 0;
        QTest::newRow("middle") << 20;
        QTest::newRow("last column") << 39;
    }
    void theThumbIsDrawnWhereTheMouseFindsIt()
    {
        QFETCH(int, value);
        QWidget window;
        darken(window);
        ClickSlider s(QStringLiteral("Slider1"), 1, &window);
        s.setGeometry(40, 40, 638, 15);
        window.resize(720, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        s.setValue(value);
        const QImage image = look(s);
        const QColor face = s.palette().color(QPalette::Button);
        const QRect handle = handleRect(s);
        // Most of the thumb's place shows the thumb's face; far from it, none does.
        QVERIFY2(countOf(image, handle, face) * 2 > handle.width() * handle.height(),
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(countOf(image, handle, face))
                                .arg(handle.width() * handle.height())));
        const QRect away = handle.translated(value < 20 ? 300 : -300, 0);
        QCOMPARE(countOf(image, away, face), 0);
        // A click on the thumb takes it (a drag), not a page step.
        QTest::mousePress(&s, Qt::LeftButton, {}, handle.center());
        QVERIFY(s.isSliderDown());
        QCOMPARE(s.value(), value);
        QTest::mouseRelease(&s, Qt::LeftButton, {}, handle.center());
    }

    void aDraggedOrFocusedSliderLooksItsOwn()
    {
        QWidget window;
        darken(window);
        ClickSlider other(QStringLiteral("Slider1"), 1, &window);
        ClickSlider s(QStringLiteral("Slider2"), 1, &window);
        other.setGeometry(40, 20, 300, 15);
        s.setGeometry(40, 50, 300, 15);
        window.resize(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        s.setValue(10);
        const QImage resting = look(s);
        s.setSliderDown(true);
        QVERIFY(look(s) != resting);
        s.setSliderDown(false);
        QCOMPARE(look(s), resting);
        other.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&other, Qt::Key_Tab);
        QTRY_VERIFY(s.hasFocus());
        QVERIFY(look(s) != resting);
    }
};

QTEST_MAIN(TestClickSlider)
#include "tst_clickslider.moc"
