/*
 * Drives the main window, the anim window and the picture previews opened from each, saving a PNG
 * of each under /tmp/picture-shots and printing its size. With HIDE_IMPORT set, the ImportPicture
 * buttons are hidden and the run ends after the anim window. Otherwise it imports one picture from
 * each window, taking the main window's from SHOT_PICTURE. The folder must exist beforehand, since
 * QPixmap::save creates no directories.
 */
#include "support/FindControl.h"
#include "support/Fixture.h"
#include "editor/PictureImport.h"
#include "anim/AnimEditor.h"
#include "moving/MovingEditor.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdio>

// Five rounds, about 250 ms in all, so that work queued by one round can still run in a later one
// before a grab.
static void settle() { for (int i = 0; i < 5; ++i) { QCoreApplication::processEvents(); QTest::qWait(50);} }

class Shots : public QObject
{
    Q_OBJECT
private slots:
    void shots()
    {
        // Only presence counts: HIDE_IMPORT=0 hides the buttons too.
        const bool hide = qEnvironmentVariableIsSet("HIDE_IMPORT");
        LumoraFixture f;
        if (hide)
            f.beforeStart = [](Lumora& l) { findControl<QPushButton>(l.main(), "ImportPicture")->hide(); };
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        main.show();
        settle();
        std::printf("main %d x %d\n", main.width(), main.height());
        main.grab().save("/tmp/picture-shots/main.png");
        LumoraAnim& anim = f.app->anim();
        if (hide)
            findControl<QPushButton>(anim, "ImportPicture")->hide();
        QTest::mouseClick(findControl<QPushButton>(main, "Animate"), Qt::LeftButton);
        settle();
        std::printf("anim %d x %d hint %d x %d\n", anim.width(), anim.height(), anim.sizeHint().width(), anim.sizeHint().height());
        anim.grab().save("/tmp/picture-shots/anim.png");
        if (hide) return;
        // Captures the whole screen, whereas grab() renders the widget alone.
        QProcess::execute("import", {"-window", "root", "/tmp/picture-shots/root-anim.png"});
        // mouseClick delivers the click synchronously, so the file name must be in the list first.
        f.dialogs.chosenFiles << QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/anim9.gif");
        QTest::mouseClick(findControl<QPushButton>(anim, "ImportPicture"), Qt::LeftButton);
        settle();
        auto* p = anim.findChild<PicturePreview*>("PicturePreview");
        QVERIFY(p);
        std::printf("preview anim %d x %d\n", p->width(), p->height());
        p->grab().save("/tmp/picture-shots/preview-anim.png");
        QProcess::execute("import", {"-window", "root", "/tmp/picture-shots/root-preview.png"});
        p->close();
        settle();
        main.raise();
        f.dialogs.chosenFiles << QString::fromLocal8Bit(qgetenv("SHOT_PICTURE"));
        QTest::mouseClick(findControl<QPushButton>(main, "ImportPicture"), Qt::LeftButton);
        settle();
        // findChild searches only below its object, so this finds the main window's own preview.
        p = main.findChild<PicturePreview*>("PicturePreview");
        QVERIFY(p);
        std::printf("preview main %d x %d\n", p->width(), p->height());
        p->grab().save("/tmp/picture-shots/preview-main.png");
    }
};
QTEST_MAIN(Shots)
#include "zz_shots.moc"
