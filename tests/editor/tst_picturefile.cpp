#include "editor/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString data(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/") + QLatin1String(name);
}

// The pixel column that is white in a picture of the test animations (frame k lights column
// k mod 5), -1 when none or more than one is.
int whiteColumn(const QImage& frame)
{
    int found = -1;
    for (int x = 0; x < frame.width(); ++x)
        if (qGray(frame.pixel(x, 0)) > 127) {
            if (found >= 0)
                return -1;
            found = x;
        }
    return found;
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT
private slots:
    void dialogFilterNamesTheReadableFormats()
    {
        const QString filter = PictureFile::dialogFilter();
        QVERIFY(filter.startsWith(QStringLiteral("Pictures (")));
        for (const char* kind : {"*.png", "*.bmp", "*.gif", "*.jpg", "*.jpeg"})
            QVERIFY2(filter.contains(QLatin1String(kind)), kind);
        QCOMPARE(PictureFile::formats().size(), QImageReader::supportedImageFormats().size());
    }

    // Animated pictures give their first images, at most seven, in order; the count says
    // how many the picture holds.
    void animatedPicturesGiveTheirFirstImages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("count");
        QTest::newRow("one frame") << data("anim1.gif") << 1 << 1;
        QTest::newRow("3 frames") << data("anim3.gif") << 3 << 3;
        QTest::newRow("9 frames") << data("anim9.gif") << 7 << 9;
        QTest::newRow("500 frames") << data("anim500.gif") << 7 << 500;
    }
    void animatedPicturesGiveTheirFirstImages()
    {
        QFETCH(QString, file);
        QFETCH(int, read);
        QFETCH(int, count);
        const PictureRead r = PictureFile::read(file);
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QVERIFY(r.problem.isEmpty());
        QCOMPARE(r.frames.size(), read);
        QCOMPARE(r.frameCount, count);
        QCOMPARE(r.size, QSize(5, 7));
        for (int k = 0; k < read; ++k)
            QCOMPARE(whiteColumn(r.frames[k]), k % 5);
    }

    void transparencyIsKept()
    {
        const PictureRead r = PictureFile::read(data("transparent.png"));
        QVERIFY(r.ok());
        QCOMPARE(r.frames.first().size(), QSize(10, 7));
        QCOMPARE(qAlpha(r.frames.first().pixel(2, 3)), 255);
        QCOMPARE(qAlpha(r.frames.first().pixel(7, 3)), 0);
    }

    // A large photograph is kept at most KeptSide pixels each way, its own size still known.
    // A PNG of 5000 x 3000 would take more than the allocation limit decoded whole: the PNG
    // reader decodes it at the kept size.
    void largePictureIsKeptSmaller_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << QByteArray("jpeg") << QSize(3000, 2000);
        QTest::newRow("png") << QByteArray("png") << QSize(3000, 2000);
        QTest::newRow("png over the allocation limit") << QByteArray("png") << QSize(6000, 4000);
        QTest::newRow("bmp") << QByteArray("bmp") << QSize(3000, 2000);
    }
    void largePictureIsKeptSmaller()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImage photo(size, QImage::Format_RGB888);
        photo.fill(Qt::white);
        QBuffer bytes;
        bytes.open(QIODevice::ReadWrite);
        QVERIFY(photo.save(&bytes, format.constData()));
        bytes.seek(0);
        const PictureRead r = PictureFile::read(bytes, QStringLiteral("photo"));
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QCOMPARE(r.size, size);
        QCOMPARE(r.frames.first().width(), PictureFile::KeptSide);
        QVERIFY(qAbs(r.frames.first().height() - PictureFile::KeptSide * 2 / 3) <= 1);
    }

    // What cannot be read says why, naming the file, and gives nothing to bring in.
    void badPicturesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a picture")
            << QStringLiteral("notes.png") << QStringLiteral("\"notes.png\" is not a picture");
        QTest::newRow("empty file")
            << QStringLiteral("empty.gif") << QStringLiteral("\"empty.gif\" is not a picture");
        QTest::newRow("missing file")
            << QStringLiteral("gone.png") << QStringLiteral("\"gone.png\" could not be opened");
        QTest::newRow("0 x 7 pixels") << data("zerosize.png") << QStringLiteral("\"zerosize.png\"");
        QTest::newRow("cut PNG") << data("cut.png")
                                 << QStringLiteral("\"cut.png\" could not be read");
        QTest::newRow("bmp of 5000 x 4000: decoded whole, over the allocation limit")
            << QStringLiteral("large.bmp")
            << QStringLiteral("\"large.bmp\" is 5000 x 4000 pixels: too large to bring in.");
        QTest::newRow("20000 x 20000")
            << data("huge.png")
            << QStringLiteral("\"huge.png\" is 20000 x 20000 pixels: too large to bring in.");
    }
    void badPicturesAreRefusedWithAReason()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QFile notes(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Not a picture at all, only some words.\r\n");
        notes.close();
        QFile empty(dir.filePath(QStringLiteral("empty.gif")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        if (file == QStringLiteral("large.bmp")) {
            // Only the header is read: a BMP's header gives its size.
            QImage bmp(5000, 4000, QImage::Format_Mono);
            bmp.fill(0);
            QVERIFY(bmp.save(dir.filePath(file), "BMP"));
        }
        const QString path = file.contains(u'/') ? file : dir.filePath(file);
        const int limit = QImageReader::allocationLimit();
        const PictureRead r = PictureFile::read(path);
        QVERIFY(!r.ok());
        QVERIFY2(r.problem.startsWith(reason), qPrintable(r.problem));
        // The allocation limit is the reader's for this read only.
        QCOMPARE(QImageReader::allocationLimit(), limit);
    }

    // An animated picture cut short keeps the images before the cut.
    void cutAnimationKeepsWhatCameBeforeTheCut()
    {
        const PictureRead r = PictureFile::read(data("cut.gif"));
        QVERIFY2(r.ok(), qPrintable(r.problem));
        QVERIFY(r.frames.size() >= 1 && r.frames.size() < 7);
        for (int k = 0; k < r.frames.size(); ++k)
            QCOMPARE(whiteColumn(r.frames[k]), k % 5);
    }

    void pastedPicture()
    {
        QImage image(2000, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        const PictureRead r = PictureFile::fromImage(image);
        QVERIFY(r.ok());
        QCOMPARE(r.frameCount, 1);
        QCOMPARE(r.size, QSize(2000, 500));
        QCOMPARE(r.frames.first().size(), QSize(1024, 256));
        QVERIFY(!PictureFile::fromImage(QImage()).ok());
        QVERIFY(!PictureFile::fromImage(QImage()).problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
