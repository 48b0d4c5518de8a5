#include "widgets/Controls.h"

#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/KeptColour.h"
#include "widgets/TextBoxStyle.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A drop-down box as assistive tools see it, named by its role. The toolkit's own interface
// names a drop-down box by the entry it shows on Linux (it expects a label to name it), so two
// boxes showing "Frame 1" were both announced "Frame 1"; here the name is the role given
// and the entry shown is the value. Children, states and actions are the toolkit's: the
// list, and the text box of an editable one.
class RoleNamedComboBox : public QAccessibleWidget
{
public:
    explicit RoleNamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(object()); }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box()->isEditable() && child(1) && child(1)->rect().contains(x, y))
            return child(1);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // An editable box hands its focus to its text box.
        return box()->isEditable() ? child(1) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* roleNamedInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType() &&
        !static_cast<QWidget*>(object)->accessibleName().isEmpty())
        return new RoleNamedComboBox(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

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

QFont programFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void useProgramFont()
{
    const QFont font = QApplication::font();
    if (font.hintingPreference() == QFont::PreferNoHinting)
        return;
    QApplication::setFont(programFont(font));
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

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, const QString& role)
{
    auto* t = new QLineEdit(text, parent);
    t->setStyle(TextBoxStyle::instance());
    t->setObjectName(name);
    if (!role.isEmpty())
        nameByRole(t, role);
    return t;
}

void nameByRole(QWidget* w, const QString& role)
{
    // Only a factory is added here; nothing is made for assistive tools until one asks.
    static const bool installed = [] {
        QAccessible::installFactory(roleNamedInterface);
        return true;
    }();
    Q_UNUSED(installed);
    w->setAccessibleName(role);
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QString& role)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    nameByRole(box, role);
    return box;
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
