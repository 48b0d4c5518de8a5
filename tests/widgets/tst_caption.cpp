/*
 * Holds a Caption against a plain QLabel given the same text and settings, and fails on a
 * difference in size hints, heights for a width or pixels. Settings travel from the data rows
 * through apply(), which takes a QLabel&, so both widgets are driven by the same calls. The first
 * test makes a new pair for each row; the second keeps one pair and changes it step by step, so
 * its steps build on each other and their order matters.
 */
#include "widgets/Caption.h"
#include "widgets/Controls.h"

#include <QTest>

namespace {

// What a row sets on both widgets. The defaults match a fresh QLabel, so a row names only what it
// changes; a minimumWidth of 0 sets none, and an indent of -1 leaves the choice to the label.
struct Setting
{
    QString text;
    int margin = 0;
    QMargins contents;
    int minimumWidth = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    bool wrap = false;
    bool framed = false;
    int indent = -1;
};

// Leaves the text out, as the constructors have taken it already. The plain format is set because
// a QLabel otherwise guesses from the text whether it is rich text.
void apply(QLabel& l, const Setting& s)
{
    l.setTextFormat(Qt::PlainText);
    l.setMargin(s.margin);
    l.setContentsMargins(s.contents);
    if (s.minimumWidth)
        l.setMinimumWidth(s.minimumWidth);
    l.setAlignment(s.alignment);
    QFont f = l.font();
    f.setBold(s.bold);
    l.setFont(f);
    l.setWordWrap(s.wrap);
    if (s.framed)
        l.setFrameStyle(QFrame::Box | QFrame::Plain);
    l.setIndent(s.indent);
}

} // namespace

// Lets a Setting travel in a column of test data; the macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Setting)

// A caption measures its one line once; the layouts must still get exactly the room the
// toolkit's label would take, or captions get cut or the fixed screens change size.
class TestCaption : public QObject
{
    Q_OBJECT

private slots:
    // Measured and drawn in the font the program draws with.
    void initTestCase() { Controls::useProgramFont(); }

    void aCaptionTakesTheRoomOfALabel_data()
    {
        QTest::addColumn<Setting>("setting");
        // Hands each row's change a fresh Setting, so nothing carries over from one row to the
        // next.
        const auto with = [](const QString& text, auto change) {
            Setting s;
            s.text = text;
            change(s);
            return s;
        };
        const auto as = [](Setting&) {};
        QTest::newRow("plain") << with("File Loaded:", as);
        QTest::newRow("leading and trailing blanks") << with(" Insert/ Delete ", as);
        QTest::newRow("inner blanks") << with("  Save   End", as);
        QTest::newRow("empty") << with("", as);
        QTest::newRow("tab") << with("Rate\t30", as);
        QTest::newRow("two lines") << with("Moving message stopped\nPower-cycle the unit", as);
        QTest::newRow("bold") << with("No file selected yet", [](Setting& s) { s.bold = true; });
        QTest::newRow("margin") << with("0 Bytes", [](Setting& s) { s.margin = 3; });
        // The four sides differ, so a mixed-up pair shows: left 4 and right 2 take 6 pixels
        // across, top 1 and bottom 3 take 4 down.
        QTest::newRow("contents margins") << with("0 Bytes", [](Setting& s) {
            s.contents = {4, 1, 2, 3};
        });
        QTest::newRow("minimum width")
            << with(" Columns/ Bytes = 0", [](Setting& s) { s.minimumWidth = 200; });
        QTest::newRow("centred") << with("Blanks",
                                         [](Setting& s) { s.alignment = Qt::AlignCenter; });
        QTest::newRow("right") << with(
            "Blanks", [](Setting& s) { s.alignment = Qt::AlignRight | Qt::AlignVCenter; });
        // With the indent left at -1, a framed QLabel indents its text by half the width of an x;
        // the 0 in the next row turns that off.
        QTest::newRow("framed") << with("File Loaded:", [](Setting& s) { s.framed = true; });
        QTest::newRow("framed, no indent") << with("File Loaded:", [](Setting& s) {
            s.framed = true;
            s.indent = 0;
        });
        QTest::newRow("indented") << with("File Loaded:", [](Setting& s) { s.indent = 6; });
        QTest::newRow("bold, centred, margin") << with("No file selected yet", [](Setting& s) {
            s.bold = true;
            s.alignment = Qt::AlignCenter;
            s.margin = 2;
        });
        QTest::newRow("bottom right, contents margins")
            << with(" Total Bytes Used = 0", [](Setting& s) {
                   s.alignment = Qt::AlignRight | Qt::AlignBottom;
                   s.contents = {3, 2, 5, 1};
               });
        QTest::newRow("wrapped, measured as any label")
            << with("If Graphics data is entered, saving is always in blocks of 5 columns",
                    [](Setting& s) { s.wrap = true; });
    }
    void aCaptionTakesTheRoomOfALabel()
    {
        QFETCH(Setting, setting);
        QWidget window;
        Caption caption(setting.text, &window);
        QLabel label(setting.text, &window);
        apply(caption, setting);
        apply(label, setting);
        QCOMPARE(caption.sizeHint(), label.sizeHint());
        QCOMPARE(caption.minimumSizeHint(), label.minimumSizeHint());
        QCOMPARE(caption.hasHeightForWidth(), label.hasHeightForWidth());
        // The second 528 repeats a question just answered, so an answer kept from the first is
        // checked too.
        for (int width : {40, 240, 528, 528, 2000})
            QCOMPARE(caption.heightForWidth(width), label.heightForWidth(width));
        // And it leaves the same pixels, at its own size, in more room and in too little,
        // enabled or not.
        const QSize hint = label.sizeHint();
        // The 37 spare pixels are odd, so centred text has 18.5 on each side and both widgets must
        // round the same way.
        for (QSize size : {hint, hint + QSize(37, 9), QSize(hint.width() / 2, hint.height())})
            for (bool enabled : {true, false}) {
                caption.setEnabled(enabled);
                label.setEnabled(enabled);
                caption.resize(size);
                label.resize(size);
                QCOMPARE(caption.grab().toImage(), label.grab().toImage());
            }
    }

    // The size follows every later change of what is measured.
    void theSizeFollowsTheText()
    {
        QWidget window;
        QLabel* caption =
            Controls::label(&window, QStringLiteral("Label1"), QStringLiteral("0 Bytes"));
        QVERIFY(qobject_cast<Caption*>(caption));
        QLabel label(QStringLiteral("0 Bytes"), &window);
        label.setTextFormat(Qt::PlainText);
        QCOMPARE(caption->sizeHint(), label.sizeHint());
        // The setters called through QLabel& are not virtual, so a Caption cannot catch them by
        // overriding; it has to notice the change by itself or its old size fails here.
        const auto both = [&](auto change) {
            change(*caption);
            change(label);
            QCOMPARE(caption->sizeHint(), label.sizeHint());
            QCOMPARE(caption->minimumSizeHint(), label.minimumSizeHint());
        };
        both([](QLabel& l) { l.setText(QStringLiteral("126 Bytes, and a longer caption")); });
        both([](QLabel& l) {
            QFont f = l.font();
            f.setPointSizeF(f.pointSizeF() * 2);
            l.setFont(f);
        });
        both([](QLabel& l) { l.setMargin(5); });
        both([](QLabel& l) { l.setText(QString()); });
        // Leaves both labels wrapping for the height checks below, while their text is still empty
        // from the step before.
        both([](QLabel& l) { l.setWordWrap(true); });
        // A wrapped text asked at one width after each change.
        const auto height = [&](auto change) {
            // The width stays 120, so a height remembered for that width alone would be out of
            // date after the next change.
            change(*caption);
            change(label);
            QCOMPARE(caption->heightForWidth(120), label.heightForWidth(120));
        };
        height([](QLabel& l) {
            l.setText(QStringLiteral("If Graphics data is entered, saving is always in blocks"));
        });
        height([](QLabel& l) { l.setText(QStringLiteral("A short one")); });
        height([](QLabel& l) { l.setMargin(9); });
        height([](QLabel& l) {
            QFont f = l.font();
            f.setBold(true);
            l.setFont(f);
        });
        // The minimum of 300 is more than the 120 asked for; the caption must settle that as the
        // label does.
        height([](QLabel& l) { l.setMinimumWidth(300); });
    }
};

QTEST_MAIN(TestCaption)
#include "tst_caption.moc"
