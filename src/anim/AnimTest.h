#pragma once

#include <QObject>

#include <functional>

class AnimEditor;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

// The on-screen test: TestIt starts Timer1, whose every step copies the next of Frames 1 to
// 7, as the cells show it then, into the Test Frame; StopFlag stops it and unlights the Test
// Frame. The step time comes from the rate box that Send Animate also reads.
class AnimTest : public QObject
{
    Q_OBJECT
public:
    // hasFile: false while the file label reads "No file selected yet"; the steps then change
    // nothing.
    AnimTest(AnimEditor& editor, QLineEdit* rateBox, std::function<bool()> hasFile,
             QWidget* parent);

    QPushButton* TestIt() const { return m_testIt; }
    QPushButton* StopFlag() const { return m_stopFlag; }
    QTimer* Timer1() const { return m_timer; }
    // The frame (0 to 6) that the next step shows.
    int nextFrame() const { return m_frame; }

    void startTest();
    void stopTest();
    void stepTest();
    void ShowTestFrame();

private:
    AnimEditor& m_editor;
    QLineEdit* m_rateBox;
    std::function<bool()> m_hasFile;
    QPushButton* m_testIt;
    QPushButton* m_stopFlag;
    QTimer* m_timer;
    int m_frame = 0;
};
