#include "widgets/Bevel.h"
#include "widgets/CommandButton.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include <map>

namespace {

// The colour that covers most of an image: a button's face.
QColor mostCommon(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second)
            best = it;
    return QColor::fromRgb(best->first);
}

// Columns of the image, inside its two-pixel edges, that hold a pixel far from the face:
// where the caption is drawn.
QPair<int, int> captionColumns(const QImage& image, const QColor& face)
{
    int first = -1;
    int last = -1;
    for (int x = 2; x < image.width() - 2; ++x) {
        for (int y = 2; y < image.height() - 2; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.lightness() - face.lightness()) > 80) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QImage look(QPushButton& b)
{
    return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A command button that shows its toolkit drawing option, to draw its caption as the
// toolkit's look draws a button's label.
class Probe : public CommandButton
{
public:
    using CommandButton::CommandButton;
    QStyleOptionButton option() const
    {
        QStyleOptionButton o;
        initStyleOption(&o);
        return o;
    }
};

} // namespace

// How the program's command buttons look: the design's colour on the face, the whole caption,
// and a pressed, disabled or focused button told apart from a plain one.
class TestCommandButton : public QObject
{
    Q_OBJECT

private slots:
    void theFaceHasTheDesignColourAndTheWholeCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("green") << "Program Mode" << Rgb::Green;
        QTest::newRow("cyan, leading blank") << " Check PIC IDs" << Rgb::Cyan;
        QTest::newRow("yellow, inner blanks") << "  Clear   Workings" << Rgb::Yellow;
        QTest::newRow("magenta") << "Save File" << Rgb::Magenta;
        QTest::newRow("orange") << "Final Exit" << Rgb::Orange;
        QTest::newRow("light grey") << "Stop Moving" << Rgb::LightGrey;
        QTest::newRow("toolkit colour") << "Undo" << QColor();
    }
    void theFaceHasTheDesignColourAndTheWholeCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QWidget window;
        QPushButton* b = Controls::button(&window, QStringLiteral("B"), caption, colour);
        QVERIFY(qobject_cast<CommandButton*>(b));
        // Only the face is its own: the toolkit's button takes the same room.
        QPushButton plain(caption);
        QCOMPARE(b->sizeHint(), plain.sizeHint());
        QCOMPARE(b->minimumSizeHint(), plain.minimumSizeHint());
        // Away from the pointer, which rests at the screen's corner: no hover light.
        b->setGeometry(QRect(QPoint(40, 40), b->sizeHint()));
        window.resize(b->width() + 80, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = look(*b);
        const QColor face = colour.isValid() ? colour : QApplication::palette().button().color();
        QCOMPARE(mostCommon(image), face);
        // The caption is drawn, whole, inside the face: the inked columns span its width.
        const auto [first, last] = captionColumns(image, face);
        const int width = b->fontMetrics().horizontalAdvance(caption.trimmed());
        QVERIFY2(
            first > 2 && last < image.width() - 3,
            qPrintable(QStringLiteral("%1 .. %2 of %3").arg(first).arg(last).arg(image.width())));
        QVERIFY2(
            last - first + 1 >= width - 2,
            qPrintable(
                QStringLiteral("%1 columns inked, caption %2").arg(last - first + 1).arg(width)));
    }

    void eachStateLooksItsOwn_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("pressed") << "pressed";
        QTest::newRow("disabled") << "disabled";
        QTest::newRow("keyboard focus") << "focus";
        QTest::newRow("pressed by Enter") << "default";
    }
    void eachStateLooksItsOwn()
    {
        QFETCH(QString, state);
        QWidget window;
        QPushButton* other =
            Controls::button(&window, QStringLiteral("A"), QStringLiteral("Run Mode"), Rgb::Green);
        QPushButton* b = Controls::button(&window, QStringLiteral("B"),
                                          QStringLiteral("Program Mode"), Rgb::Green);
        other->setGeometry(40, 40, 120, 24);
        b->setGeometry(40, 70, 120, 24);
        window.resize(200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage plain = look(*b);
        const QColor face = Rgb::Green;
        if (state == "pressed") {
            b->setDown(true);
            const QImage pressed = look(*b);
            QVERIFY(pressed != plain);
            // Sunken: the top left edge goes dark where a raised face has it light.
            QVERIFY(pressed.pixelColor(2, 0).lightness() < face.lightness());
            QVERIFY(plain.pixelColor(2, 0).lightness() > face.lightness());
            b->setDown(false);
            QCOMPARE(look(*b), plain);
        } else if (state == "disabled") {
            b->setEnabled(false);
            const QImage disabled = look(*b);
            QVERIFY(disabled != plain);
            // The face keeps the design colour; the caption turns from black to grey.
            QCOMPARE(mostCommon(disabled), face);
            int darkest = 255;
            for (int y = 3; y < disabled.height() - 3; ++y)
                for (int x = 3; x < disabled.width() - 3; ++x)
                    darkest = qMin(darkest, disabled.pixelColor(x, y).lightness());
            QVERIFY2(darkest > 40, qPrintable(QString::number(darkest)));
        } else if (state == "default") {
            b->setDefault(true);
            const QImage outlined = look(*b);
            QVERIFY(outlined != plain);
            QVERIFY(outlined.pixelColor(2, 0).lightness() < face.lightness() / 2);
        } else {
            other->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(other, Qt::Key_Tab);
            QTRY_VERIFY(b->hasFocus());
            const QImage focused = look(*b);
            QVERIFY(focused != plain);
            // An outline round the whole button shows where the keys go.
            QVERIFY(focused.pixelColor(2, 0).lightness() < face.lightness() / 2);
        }
    }

    // The size is worked out again after every change it depends on, as the toolkit's is.
    void theSizeFollowsTheCaption()
    {
        QWidget window;
        QPushButton* b = Controls::button(&window, QStringLiteral("B"), QStringLiteral("Run"));
        QPushButton plain(QStringLiteral("Run"), &window);
        const auto both = [&](auto change) {
            change(*b);
            change(plain);
            QCOMPARE(b->sizeHint(), plain.sizeHint());
            QCOMPARE(b->minimumSizeHint(), plain.minimumSizeHint());
        };
        both([](QPushButton&) {});
        both([](QPushButton& p) { p.setText(QStringLiteral("Run Mode Controls and more")); });
        both([](QPushButton& p) {
            QFont f = p.font();
            f.setPointSizeF(f.pointSizeF() * 1.5);
            p.setFont(f);
        });
        both([](QPushButton& p) { p.setAutoDefault(true); });
        both([](QPushButton& p) { p.setDefault(true); });
        both([](QPushButton& p) { p.setText(QStringLiteral("Save && Send")); });
        both([](QPushButton& p) { p.setText(QStringLiteral("Stop")); });
    }

    // The caption, drawn from the shaping the button's measure made, leaves the pixels the
    // toolkit's look leaves for a button's label: plain, pressed and disabled (engraved), and
    // in a button too narrow for it.
    void theCaptionIsTheToolkitsLabel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("narrower");
        for (const char* caption :
             {"Program Mode", " Setup  PIC IDs", "  Clear   Workings", "Send Text ", "Stop"})
            for (const char* state : {"plain", "pressed", "disabled"})
                for (int narrower : {0, 30})
                    QTest::addRow("%s, %s, %d", caption, state, narrower)
                        << caption << state << narrower;
    }
    void theCaptionIsTheToolkitsLabel()
    {
        QFETCH(QString, caption);
        QFETCH(QString, state);
        QFETCH(int, narrower);
        Probe b(caption);
        Probe face(QString{});
        for (Probe* p : {&b, &face}) {
            Controls::setColour(p, Rgb::Cyan);
            p->setFixedSize(b.sizeHint() - QSize(narrower, 0));
            p->setDown(state == "pressed");
            p->setEnabled(state != "disabled");
        }
        QImage expected = look(face);
        {
            QPainter painter(&expected);
            painter.setFont(b.font());
            QStyleOptionButton option = b.option();
            option.rect = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
            if (state == "pressed")
                option.rect.translate(1, 1);
            if (state == "disabled") {
                const QColor colour = option.palette.color(QPalette::Button);
                QStyleOptionButton engraving = option;
                engraving.rect.translate(1, 1);
                engraving.palette.setColor(QPalette::ButtonText,
                                           Bevel::blend(colour, Qt::white, 176));
                b.style()->drawControl(QStyle::CE_PushButtonLabel, &engraving, &painter, &b);
                option.palette.setColor(QPalette::ButtonText, Bevel::blend(colour, Qt::black, 128));
            }
            b.style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, &b);
        }
        QCOMPARE(look(b), expected);
    }
};

QTEST_MAIN(TestCommandButton)
#include "tst_commandbutton.moc"
