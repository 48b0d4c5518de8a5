#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QObject;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The system's palette.
namespace Rgb {
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Magenta{0xFF, 0x00, 0xFF};
inline const QColor Orange{0xFF, 0x80, 0x00};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};
inline const QColor Grey{0xC0, 0xC0, 0xC0};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor Lit = Orange;
inline const QColor Unlit = LightGrey;
} // namespace Rgb

// Every control carries its design name as objectName ("Text1_12" for Text1(12)), for the
// tests; screen readers get its caption, or its role where it has none, never that name.
namespace Controls {

QString arrayName(const QString& name, int index);

// Makes the toolkit's font the program's for every window, its glyphs drawn without hinting:
// at the program's sizes the text looks the same, and each glyph loads in a fraction of the
// time the font's hinting takes (a twentieth of the start-up). Text in a script that needs
// no shaping is placed glyph by glyph at its advances, without kerning pairs or ligatures, as
// the classic screens drew it (shaping the captions took another twentieth); a script that
// needs shaping is still shaped. Call before the first window.
void useProgramFont();
// The program's font made from the toolkit's.
QFont programFont(QFont font);

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QColor& colour = QColor());
QLabel* label(QWidget* parent, const QString& name, const QString& caption,
              const QColor& colour = QColor());
// A text box has no caption: `role` names it for assistive tools ("Pre-Text", "Display count").
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text = QString(),
                   const QString& role = QString());
// A drop-down box, named by its role for assistive tools; the entry it shows is its value.
QComboBox* comboBox(QWidget* parent, const QString& name, const QString& role);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption,
                    const QColor& colour = QColor());
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption,
                           const QColor& colour = QColor());

// Names a control that has no caption of its own by its role ("frame to edit", "Drive"), as
// assistive tools announce it; drop-down boxes included, which the toolkit would name by the
// entry they show. Never an object name.
void nameByRole(QWidget* w, const QString& role);

// Sets the colour that the design gives the control (its background).
void setColour(QWidget* w, const QColor& colour);
// Records the colour of a control that paints itself, for colourOf.
void markColour(QWidget* w, const QColor& colour);
// The colour last set by setColour or markColour; invalid when none was.
QColor colourOf(const QWidget* w);

// Sets a caption and keeps the accessible name in step with it.
void setCaption(QLabel* l, const QString& caption);
void setCaption(QPushButton* b, const QString& caption);
// Empties a confirmation line and hides it (a screen's SendConfirm when a new choice starts);
// nothing when there is none.
void clearCaption(QLabel* l);

// Runs chosen(id) once each time a button of the group becomes the chosen one, however it
// was chosen: a click, the arrow keys, the accessibility toggle action or setChecked. A click
// on the button already chosen changes nothing and runs nothing.
void onChosen(QButtonGroup* group, QObject* context, std::function<void(int id)> chosen);

} // namespace Controls
