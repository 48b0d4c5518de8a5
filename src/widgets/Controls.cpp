#include "widgets/Controls.h"

#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/KeptColour.h"
#include "widgets/TextBoxStyle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Controls {

static const char* const ColourProperty = "lumoraColour";

QString arrayName(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

// The roles a design colour sets, built once per colour: the program gives a few colours to
// some two hundred controls, and every other role still comes from the control's parent.
static const QPalette& paletteOf(const QColor& colour)
{
    static QHash<QRgb, QPalette> built;
    auto it = built.constFind(colour.rgba());
    if (it != built.constEnd())
        return *it;
    QPalette p;
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Base, colour);
    // Dark backgrounds (the black display box) need light text to stay readable.
    const QColor text = colour.lightness() < 96 ? QColor(Qt::white) : QColor(Qt::black);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    return *built.insert(colour.rgba(), p);
}

void setColour(QWidget* w, const QColor& colour)
{
    if (!colour.isValid() || colourOf(w) == colour)
        return;
    markColour(w, colour);
    w->setPalette(paletteOf(colour));
    w->setAutoFillBackground(true);
}

// Where a control keeps its colour itself, else nullptr.
static const KeptColour* keeperOf(const QWidget* w)
{
    if (const auto* c = qobject_cast<const Caption*>(w))
        return c;
    if (const auto* b = qobject_cast<const CommandButton*>(w))
        return b;
    return nullptr;
}

void markColour(QWidget* w, const QColor& colour)
{
    if (const KeptColour* kept = keeperOf(w))
        const_cast<KeptColour*>(kept)->keptColour = colour;
    else
        w->setProperty(ColourProperty, colour);
}

QColor colourOf(const QWidget* w)
{
    if (const KeptColour* kept = keeperOf(w))
        return kept->keptColour;
    return w->property(ColourProperty).value<QColor>();
}

void useProgramFont()
{
    QFont font = QApplication::font();
    if (font.hintingPreference() == QFont::PreferNoHinting)
        return;
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QColor& colour)
{
    auto* b = new CommandButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    setColour(b, colour);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QColor& colour)
{
    auto* l = new Caption(caption, parent);
    // Captions are the system's texts, file names and paths: never markup to be rendered.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    l->setAccessibleName(caption);
    setColour(l, colour);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* t = new QLineEdit(text, parent);
    t->setStyle(TextBoxStyle::instance());
    t->setObjectName(name);
    t->setAccessibleName(name);
    return t;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption,
                    const QColor& colour)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setAccessibleName(caption);
    setColour(c, colour);
    return c;
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption,
                           const QColor& colour)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    r->setAccessibleName(caption);
    setColour(r, colour);
    return r;
}

void clearCaption(QLabel* l)
{
    if (!l)
        return;
    setCaption(l, QString());
    l->hide();
}

void setCaption(QLabel* l, const QString& caption)
{
    l->setText(caption);
    l->setAccessibleName(caption);
}

void setCaption(QPushButton* b, const QString& caption)
{
    b->setText(caption);
    b->setAccessibleName(caption);
}

void onChosen(QButtonGroup* group, QObject* context, std::function<void(int id)> chosen)
{
    QObject::connect(group, &QButtonGroup::idToggled, context,
                     [chosen = std::move(chosen)](int id, bool checked) {
                         if (checked)
                             chosen(id);
                     });
}

} // namespace Controls
