#include "static/StaticEditor.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/ReportedStep.h"
#include "app/Services.h"
#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/EditorFiles.h"
#include "protocol/StaticFile.h"
#include "static/StaticBoxes.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The one-line box of the whole static text. It asks for the width of its text, so that in
// a window with room for it (the screen opens maximised) all 128 characters show at once.
class StaticTextLine : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override
    {
        QSize hint = QLineEdit::sizeHint();
        const int needed =
            fontMetrics().horizontalAdvance(text()) + 4 * fontMetrics().averageCharWidth();
        hint.setWidth(std::max(hint.width(), needed));
        return hint;
    }
};

} // namespace

StaticEditor::StaticEditor(AppState& state, Services& services, DisplayBoxGrid& grid,
                           QLabel* sendConfirm, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_grid(grid),
      m_sendConfirm(sendConfirm)
{
    setObjectName(QStringLiteral("StaticEditor"));
    m_textLine = new StaticTextLine(this);
    m_textLine->setObjectName(QStringLiteral("Text3"));
    Controls::nameByRole(m_textLine, QStringLiteral("Static text"));
    connect(m_textLine, &QLineEdit::textChanged, m_textLine, &QWidget::updateGeometry);
    m_textLine->setToolTip(QStringLiteral("The static text read from the file at the last Reload "
                                          "File; what is typed here is not sent"));
    // The unsaved-changes reminder; the static screen itself never marks changes, but DIR
    // hides it here as on every editor.
    m_reminder = Controls::label(this, QStringLiteral("Label7"),
                                 QStringLiteral("Don't forget to save this file!"), Rgb::Yellow);
    m_reminder->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textLine);
    layout->addWidget(m_reminder);

    // The confirmation line is the panel's: shown from the start with an empty caption, and
    // left as the start-up's count change left it when this editor is built later.
    connect(&m_grid, &DisplayBoxGrid::columnsChanged, this, &StaticEditor::columnsChanged);
}

bool StaticEditor::noFileShown() const
{
    return !m_files || !m_files->fileShown();
}

void StaticEditor::fillStaticBoxes()
{
    const QString boxes = FillStaticBoxes(m_state.StaticText, m_state.GridColumns);
    for (qsizetype k = 0; k < boxes.size(); ++k)
        m_grid.box(int(k))->setText(QString(boxes.at(k)));
}

void StaticEditor::columnsChanged()
{
    // The text is spread over the new rows only once this screen has a file; a display
    // count change never refills the boxes.
    if (!noFileShown())
        fillStaticBoxes();
}

void StaticEditor::clearSendConfirm()
{
    Controls::clearCaption(m_sendConfirm);
}

SaveResult StaticEditor::save(const QString& path)
{
    // Static text files are written with the system text editor, never by the program.
    (void)path;
    return SaveResult::NotWritten;
}

void StaticEditor::reloadStarting(bool fileSelected)
{
    (void)fileSelected;
    clearSendConfirm();
    m_state.StaticText.clear();
    m_textLine->clear();
}

bool StaticEditor::reload(const QString& path)
{
    ReportedStep step(m_state, m_services.errors, path);
    StaticFile::Read read;
    AppError error;
    if (!StaticFile::read(path, &read, &error))
        return step.failed(error);
    step.done();
    // An empty file leaves the boxes showing what they showed.
    if (read.empty)
        return true;
    m_state.StaticText = read.text;
    m_textLine->setText(m_state.StaticText);
    m_textLine->setCursorPosition(0);
    fillStaticBoxes();
    return true;
}

void StaticEditor::viewStarting()
{
    clearSendConfirm();
}

void StaticEditor::setReminderShown(bool shown)
{
    m_reminder->setVisible(shown);
}
