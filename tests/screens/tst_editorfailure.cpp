#include "support/FindControl.h"
#include "support/Fixture.h"

#include "app/AppState.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"

#include <QLabel>
#include <QTest>

// An editor found missing after the launcher started (xdg-open without an editor for text
// files) reaches the user on the error screen, as a launcher that fails at once does.
class TestEditorFailure : public QObject
{
    Q_OBJECT

private slots:
    void aLateFailureIsReportedOnTheErrorScreen()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        QVERIFY(f.editor.lateFailure);
        const QString path = f.path(QStringLiteral("LEDGraphHello.txt"));
        f.editor.lateFailure(path, QStringLiteral("No text editor could be started for ") + path +
                                       QStringLiteral(": xdg-open ended with code 4."));
        LumoraShowError& screen = f.app->errorScreen();
        QVERIFY(screen.isVisible());
        QCOMPARE(findControl<QLabel>(screen, "Label7")->text(), path);
        QCOMPARE(findControl<QLabel>(screen, "Label2")->text(),
                 QStringLiteral("No text editor could be started for ") + path +
                     QStringLiteral(": xdg-open ended with code 4."));
        QCOMPARE(findControl<QLabel>(screen, "Label3")->text(), QStringLiteral("Error number 48"));
        QVERIFY(f.app->state().ActionText.isEmpty());
    }

    void theProgramTakesItsHandlerAwayWhenItEnds()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.app.reset();
        QVERIFY(!f.editor.lateFailure);
    }
};

QTEST_MAIN(TestEditorFailure)
#include "tst_editorfailure.moc"
