#pragma once

#include <QPushButton>

// A command button that draws its own raised face in the colour of its palette's Button
// role: a flat fill with light and dark edges, sunken while pressed, an outline and a dotted
// frame while it has the keyboard focus (the outline alone on the button Enter presses), an
// engraved grey caption while disabled. Sizes, the
// caption's layout and the behaviour stay the toolkit's; only the face is simpler, so that
// the program's many coloured buttons paint in a fraction of the time of rounded, blended
// faces.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
