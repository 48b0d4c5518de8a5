#include "anim/AnimTest.h"

#include "anim/AnimEditor.h"
#include "protocol/AnimFrames.h"
#include "protocol/AnimSendPlan.h"
#include "widgets/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

AnimTest::AnimTest(AnimEditor& editor, QLineEdit* rateBox, std::function<bool()> hasFile,
                   QWidget* parent)
    : QObject(parent), m_editor(editor), m_rateBox(rateBox), m_hasFile(std::move(hasFile)),
      m_testIt(
          Controls::button(parent, QStringLiteral("TestIt"), QStringLiteral("Test"), Rgb::Yellow)),
      m_stopFlag(
          Controls::button(parent, QStringLiteral("StopFlag"), QStringLiteral("Stop"), Rgb::Green)),
      m_timer(new QTimer(this))
{
    // Told apart from the send strip's Stop, which shows on this screen during a download.
    m_stopFlag->setAccessibleName(QStringLiteral("Stop test"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(10);
    // Steps of a few milliseconds should come when they are due, not up to 5 % late.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &AnimTest::stepTest);
    connect(m_testIt, &QPushButton::clicked, this, &AnimTest::startTest);
    connect(m_stopFlag, &QPushButton::clicked, this, &AnimTest::stopTest);
}

void AnimTest::startTest()
{
    m_frame = 0;
    const std::optional<int> ms = testStepMs(m_rateBox ? m_rateBox->text() : QString());
    // A step time of 0 would make the timer fire without pause and take the screen; the test
    // then never steps, as with a rate it cannot hold.
    if (!ms) {
        m_timer->stop();
        return;
    }
    m_timer->start(*ms);
}

void AnimTest::stopTest()
{
    m_timer->stop();
    m_editor.clearTestFrame();
}

void AnimTest::stepTest()
{
    ShowTestFrame();
    m_frame = (m_frame + 1) % Frames::Count;
}

void AnimTest::ShowTestFrame()
{
    if (m_hasFile && !m_hasFile())
        return;
    m_editor.showInTestFrame(m_frame);
}
