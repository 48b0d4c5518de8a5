#pragma once

#include <QSlider>

// A horizontal slider that tells a user's mouse click apart from any other change of its
// value: clicked() and mouseReleased() come only from the mouse, never from the keyboard
// or from setValue(). A click on the track beside the thumb moves it by the page step.
// It draws itself as a sunken track and a raised thumb of plain edges, where the toolkit's
// rounded, blended ones cost near a tenth of the main screen's first paint; the thumb stands
// where the toolkit places it, so clicks and drags find it there.
class ClickSlider : public QSlider
{
    Q_OBJECT
public:
    ClickSlider(const QString& name, int pageStep, QWidget* parent = nullptr);

signals:
    // The mouse button is released on the slider (emitted first).
    void mouseReleased();
    // A mouse click on the slider, after its value has moved.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
