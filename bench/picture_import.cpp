// Picture import as the user meets it: the whole program with its screen shown, the real
// Import Picture button, the preview window shown and painted.
//
//   bench_picture_import make DIR     writes DIR/photo.jpg and DIR/photo.png, a 4000 x 3000
//                                     photograph (smooth shapes and grain, as a camera gives),
//                                     and DIR/photo8k.png, the same at 8000 x 6000
//   bench_picture_import preview DIR [RUNS]
//                                     the preview's update after a step of the threshold and of
//                                     the offset (an arrow key in the spin box), from the key
//                                     to the cells painted, for the photograph on the main
//                                     screen and a 7-frame animated GIF on the animation
//                                     screen; beside it in the same run: the same key on a bare
//                                     spin box (the toolkit's least cost of the step) and a
//                                     repaint of the unchanged cells. Goal: under 16 ms.
//   bench_picture_import memory FILE  peak resident memory of the program at rest (main
//                                     screen shown and painted) and after FILE is brought in
//                                     through the button (preview shown, or the message).
//                                     Goal for a 20000 x 20000 PNG: at most 100 MB more.
// bench/picture_import.sh runs all three.
#include "support/FindControl.h"
#include "support/Fixture.h"

#include "editor/LedGrid.h"
#include "editor/PictureImport.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Notes the paints of one widget.
class Painted : public QObject
{
public:
    explicit Painted(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_w && e->type() == QEvent::Paint)
            seen = true;
        return false;
    }

private:
    QWidget* m_w;
};

// Runs `step`, then the event loop until `painted` has been painted and the loop has come
// round once more (the flush to the screen); microseconds from the step's start.
template <typename Step> double timed(Painted& painted, Step step)
{
    QElapsedTimer t;
    painted.seen = false;
    t.start();
    step();
    while (!painted.seen && t.elapsed() < 1000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1000.0;
}

struct Figures
{
    double median = 0, p90 = 0, max = 0;
};

Figures figures(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2] / 1000, us[us.size() * 9 / 10] / 1000, us.back() / 1000};
}

void print(const char* what, const std::vector<double>& us)
{
    const Figures f = figures(us);
    std::printf("  %-44s %8.2f %8.2f %8.2f\n", what, f.median, f.p90, f.max);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Opens the preview on `file` through the screen's button; the time to its first paint.
PicturePreview* open(LumoraFixture& f, QWidget& screen, const QString& file, double* openMs)
{
    f.dialogs.chosenFiles << file;
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(findControl<QPushButton>(screen, QStringLiteral("ImportPicture")),
                      Qt::LeftButton);
    auto* preview = screen.findChild<PicturePreview*>(QStringLiteral("PicturePreview"));
    *openMs = double(t.nsecsElapsed()) / 1e6; // a refusal: to its message
    if (!preview || !QTest::qWaitForWindowExposed(preview))
        return nullptr;
    settle();
    *openMs = double(t.nsecsElapsed()) / 1e6;
    return preview;
}

// Steps of the threshold and of the offset in the open preview, each key's time to the
// cells painted; then repaints of the cells unchanged.
void measure(PicturePreview& preview, int runs, const char* what, double openMs)
{
    auto* threshold = findControl<QSpinBox>(preview, QStringLiteral("PictureThresholdValue"));
    auto* right = findControl<QSpinBox>(preview, QStringLiteral("PictureRight"));
    LedGrid& cells = preview.cells();
    Painted painted(&cells);
    std::vector<double> thresholdUs, offsetUs, repaintUs;
    threshold->setValue(100);
    settle();
    for (int i = 0; i < runs + 5; ++i) {
        // Up and down in turn, so each step changes the cells and the next puts them back.
        const Qt::Key key = i % 2 ? Qt::Key_Down : Qt::Key_Up;
        threshold->setFocus();
        const double a = timed(painted, [&] {
            for (int k = 0; k < 20; ++k) // 20 levels at once, so the cells change
                QTest::keyClick(threshold, key);
        });
        right->setFocus();
        const double b = timed(painted, [&] { QTest::keyClick(right, key); });
        const double c = timed(painted, [&] { cells.update(); });
        if (i < 5)
            continue; // warm-up
        thresholdUs.push_back(a);
        offsetUs.push_back(b);
        repaintUs.push_back(c);
    }
    std::printf("%s: preview opened in %.1f ms\n", what, openMs);
    print("threshold 20 levels (20 arrow keys)", thresholdUs);
    print("offset one cell (one arrow key)", offsetUs);
    print("repaint of the unchanged cells", repaintUs);
}

// A photograph-like picture: smooth shapes under grain.
QImage photograph(QSize size)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(230, 220, 190));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(40, 70, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(1200, 2600), 1800, 900);
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(QPoint(3000, 700), 300, 300);
    p.end();
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(grain.bounded(24)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return size == image.size() ? image : image.scaled(size);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    const QString arg = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "make") {
        const QImage photo = photograph(QSize(4000, 3000));
        return photo.save(arg + QStringLiteral("/photo.jpg"), "JPEG", 90) &&
                       photo.save(arg + QStringLiteral("/photo.png"), "PNG") &&
                       photograph(QSize(8000, 6000))
                           .save(arg + QStringLiteral("/photo8k.png"), "PNG", 90)
                   ? 0
                   : 2;
    }
    if (mode != "preview" && mode != "memory") {
        std::fprintf(stderr, "usage: bench_picture_import make DIR | preview DIR [RUNS] | "
                             "memory FILE\n");
        return 2;
    }

    LumoraFixture f;
    if (!f.start())
        return 2;
    LumoraMain& main = f.app->main();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 2;
    settle();

    if (mode == "memory") {
        const long rest = peakKb();
        double openMs = 0;
        PicturePreview* preview = open(f, main, arg, &openMs);
        settle();
        const long after = peakKb();
        std::printf("%s: %s in %.0f ms; peak resident memory at rest %ld kB, after %ld kB: "
                    "%+.1f MB\n",
                    qPrintable(QFileInfo(arg).fileName()),
                    preview ? "preview shown"
                            : qPrintable(QStringLiteral("message \"") + f.dialogs.lastText() +
                                         QStringLiteral("\"")),
                    openMs, rest, after, double(after - rest) / 1024.0);
        return 0;
    }

    const int runs = argc > 3 ? std::max(5, atoi(argv[3])) : 51;
    std::printf("per change, milliseconds                          median      p90      max\n");
    {
        // The baseline: the same arrow keys on a bare spin box in a window of its own.
        QWidget bare;
        auto* box = new QSpinBox(&bare);
        box->setRange(-1000, 1000);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return 2;
        box->setFocus();
        Painted painted(box);
        std::vector<double> one, twenty;
        for (int i = 0; i < runs + 5; ++i) {
            const Qt::Key key = i % 2 ? Qt::Key_Down : Qt::Key_Up;
            const double a = timed(painted, [&] { QTest::keyClick(box, key); });
            const double b = timed(painted, [&] {
                for (int k = 0; k < 20; ++k)
                    QTest::keyClick(box, key);
            });
            if (i >= 5) {
                one.push_back(a);
                twenty.push_back(b);
            }
        }
        std::printf("bare spin box (baseline)\n");
        print("20 arrow keys", twenty);
        print("one arrow key", one);
    }
    double openMs = 0;
    for (const char* name : {"photo.jpg", "photo.png"}) {
        PicturePreview* preview = open(f, main, arg + u'/' + QLatin1String(name), &openMs);
        if (!preview)
            return 2;
        measure(*preview, runs,
                qPrintable(QStringLiteral("main screen, 4000 x 3000 ") + QLatin1String(name)),
                openMs);
        preview->close();
        settle();
    }
    LumoraAnim& anim = f.app->anim();
    anim.show();
    if (!QTest::qWaitForWindowExposed(&anim))
        return 2;
    settle();
    PicturePreview* preview =
        open(f, anim, QStringLiteral(LUMORA_SOURCE_DIR "/bench/data/anim7.gif"), &openMs);
    if (!preview)
        return 2;
    measure(*preview, runs, "animation screen, 7-frame GIF of 480 x 360, Frames 1 to 7", openMs);
    return 0;
}
