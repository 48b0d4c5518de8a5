/*
 * Checks the text boxes made by Controls::textBox by their size hints and by the pixels they draw.
 * Each test shows a real window, waits until it is exposed, and reads the boxes back as images
 * through look(). Colours come from the box's own palette, so the checks hold whatever colours are
 * in use.
 */
#include "widgets/Controls.h"
#include "widgets/TextBoxStyle.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// RGB32 has no alpha channel, so pixels compare by colour alone.
QImage look(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches only; the blended pixels at the edges of letters are left out.
int countOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

// The program's text boxes draw a plain frame of their own: they must keep the toolkit's
// size, show what is typed on the box's own colour, and show where the focus is.
class TestTextBoxStyle : public QObject
{
    Q_OBJECT

private slots:
    void aTextBoxKeepsItsSizeAndShowsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("scroll rate") << "30";
        QTest::newRow("a line of text") << "Happy Birthday Jenny";
    }
    void aTextBoxKeepsItsSizeAndShowsItsText()
    {
        QFETCH(QString, text);
        QWidget window;
        QLineEdit* box = Controls::textBox(&window, QStringLiteral("Text1"), text);
        // Compares pointers: the box must use the one shared style object, not another of the same
        // kind.
        QCOMPARE(box->style(), TextBoxStyle::instance());
        QLineEdit plain(text);
        QCOMPARE(box->sizeHint(), plain.sizeHint());
        QCOMPARE(box->minimumSizeHint(), plain.minimumSizeHint());
        box->setFocusPolicy(Qt::NoFocus); // no text cursor among the inked pixels
        box->setGeometry(20, 20, 300, box->sizeHint().height());
        window.resize(340, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = look(*box);
        const QColor base = box->palette().color(QPalette::Base);
        // Asks that more than half of the pixels have the base colour: of 300 x 22, at least 3301.
        QVERIFY(countOf(image, base) * 2 > image.width() * image.height());
        // The text is drawn, in the text colour, and inside the frame.
        int inked = 0;
        const QColor ink = box->palette().color(QPalette::Text);
        // Leaves out two pixels at each edge, where a dark frame could pass for ink. A lightness
        // within 60 of the text colour's counts, so softened strokes do too.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                inked += qAbs(image.pixelColor(x, y).lightness() - ink.lightness()) < 60;
        // Works both ways: the empty row must show no ink at all, the others some.
        QCOMPARE(inked > 0, !text.isEmpty());
    }

    void theBoxWithTheFocusLooksItsOwn()
    {
        QWidget window;
        QLineEdit* a = Controls::textBox(&window, QStringLiteral("Text1"));
        QLineEdit* b = Controls::textBox(&window, QStringLiteral("Text2"));
        a->setGeometry(20, 20, 200, 22);
        b->setGeometry(20, 50, 200, 22);
        window.resize(240, 90);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget has the focus only in the active window, and activation may arrive later, hence
        // the waiting checks below.
        QApplication::setActiveWindow(&window);
        a->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(a->hasFocus());
        // Taken while the other box has the focus, so both pictures are of the same box and differ
        // by focus alone.
        const QImage unfocused = look(*b);
        b->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(b->hasFocus());
        const QImage focused = look(*b);
        QVERIFY(focused != unfocused);
        // A text cursor could make the pictures differ by itself, so the frame is checked too, at
        // the middle of its top row: pixel (100, 0).
        QCOMPARE(focused.pixelColor(focused.width() / 2, 0),
                 b->palette().color(QPalette::Highlight));
    }
};

QTEST_MAIN(TestTextBoxStyle)
#include "tst_textboxstyle.moc"
