// The directory screen's controls: captions, colours, tool tips and their places.
#include "files/DirectoryControls.h"

#include "files/DirectoryScreen.h"

#include "app/Services.h"
#include "files/DriveBox.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

static const QString NotesHint = QStringLiteral("Click on the Notes button for details");

DirectoryControls::DirectoryControls(DirectoryScreen& screen, Services& services, QWidget* parent)
    : QWidget(parent), m_screen(screen)
{
    setObjectName(QStringLiteral("DirectoryScreen"));
    buildControls(services);
    layOut();
    // What the view holds now: the start-up may have moved it before the controls existed.
    showHistory();
    showDrive();
    // The folder's sub-folders as they are now, not as they were when the view last read them.
    m_dir1->setPath(m_screen.view().folder);
    showFiles();
    showCaptions();
    m_filterBox->setChecked(m_screen.view().filterOn);
    m_text2->setText(m_screen.view().filterText);
    m_text3->setText(m_screen.view().typedName);
    if (m_screen.view().grey)
        showGrey();
    connectEvents();
    m_screen.attach(this);
}

DirectoryControls::~DirectoryControls()
{
    if (m_screen.controls() == this)
        m_screen.attach(nullptr);
}

void DirectoryControls::connectEvents()
{
    const auto filter = [this] {
        m_screen.filterChanged(m_filterBox->isChecked(), m_text2->text());
    };
    connect(m_filterBox, &QCheckBox::toggled, this, filter);
    connect(m_text2, &QLineEdit::textChanged, this, filter);
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_screen.refreshReported(); });
    connect(m_combo1, &QComboBox::activated, this,
            [this](int index) { m_screen.historyChosen(m_combo1->itemText(index)); });
    connect(m_combo1, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_showing)
            m_screen.historyTyped(text);
    });
    connect(m_drive1, &DriveBox::driveChosen, this,
            [this](const QString& root) { m_screen.driveChosen(root); });
    connect(m_dir1, &FolderList::folderChosen, this,
            [this](const QString& path) { m_screen.folderChosenByUser(path); });
    connect(m_file1, &FileList::fileClicked, this,
            [this](const QString& name) { m_screen.showFileDetails(name); });
    connect(m_file1, &FileList::fileDoubleClicked, this,
            [this](const QString& name) { m_screen.chooseFile(name); });
    connect(m_quit, &QPushButton::clicked, this, [this] { m_screen.leave(); });
    connect(m_createNew, &QPushButton::clicked, this, [this] { m_screen.makeFile(); });
    connect(m_notes, &QPushButton::clicked, this, [this] { m_screen.openNotes(); });
    connect(m_text3, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_screen.nameTyped(text); });
    m_text1->installEventFilter(this);
}

void DirectoryControls::showHistory()
{
    const DirectoryView& view = m_screen.view();
    m_showing = true;
    QStringList shown;
    for (int i = 0; i < m_combo1->count(); ++i)
        shown << m_combo1->itemText(i);
    if (shown != view.historyEntries) {
        m_combo1->clear();
        m_combo1->addItems(view.historyEntries);
    }
    if (m_combo1->currentText() != view.historyText)
        m_combo1->setEditText(view.historyText);
    m_showing = false;
}

void DirectoryControls::showDrive()
{
    m_drive1->setDrive(m_screen.view().drive);
}

void DirectoryControls::showFolder()
{
    const DirectoryView& view = m_screen.view();
    if (m_dir1->path() == view.folder && m_dir1->count() != 0)
        return;
    // The sub-folders read with the files when the folder changed.
    if (view.subfoldersOf == view.folder)
        m_dir1->showFolder(view.folder, view.subfolders, view.unreadableFolders);
    else
        m_dir1->setPath(view.folder);
}

void DirectoryControls::showFiles()
{
    const DirectoryView& view = m_screen.view();
    m_file1->setFolder(view.listFolder);
    m_file1->setPattern(view.listPattern);
    m_file1->showNames(view.files, view.unreadableFiles);
}

void DirectoryControls::showCaptions()
{
    const DirectoryView& view = m_screen.view();
    const auto caption = [](QLabel* label, const QString& text) {
        if (label->text() != text)
            Controls::setCaption(label, text);
    };
    caption(m_hardDrive, view.hardDrive);
    caption(m_label20, view.extension);
    caption(m_label2, view.details);
    caption(m_label1, view.label1);
    if (m_text1->text() != view.selected)
        m_text1->setText(view.selected);
}

void DirectoryControls::showGrey()
{
    Controls::setColour(window(), Rgb::Grey);
}

void DirectoryControls::focusFiles()
{
    m_file1->setFocus();
}

void DirectoryControls::keyPressEvent(QKeyEvent* event)
{
    // Make File is the screen's default button: Enter in any control presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_createNew->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DirectoryControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text1 && event->type() == QEvent::MouseButtonDblClick) {
        m_screen.showFullPath();
        return true;
    }
    // Enter in the chosen file's box shows its full path, as a double-click does, rather
    // than pressing Make File.
    if (watched == m_text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_screen.showFullPath();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DirectoryControls::buildControls(Services& services)
{
    m_label14 = Controls::label(this, QStringLiteral("Label14"), QStringLiteral("History:"));
    m_combo1 = Controls::comboBox(this, QStringLiteral("Combo1"), QStringLiteral("History"));
    m_combo1->setEditable(true);
    // The box's own text box, where a folder may be typed.
    Controls::nameByRole(m_combo1->lineEdit(), QStringLiteral("History folder"));
    m_label14->setBuddy(m_combo1);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->setMinimumContentsLength(40);

    m_filterBox =
        Controls::checkBox(this, QStringLiteral("FilterBox"), QStringLiteral("Filter On/Off"));
    m_filterBox->setChecked(true);
    m_text2 = Controls::textBox(this, QStringLiteral("Text2"));
    m_text2->setAccessibleName(QStringLiteral("Filter text"));
    m_refresh =
        Controls::button(this, QStringLiteral("RefreshA"), QStringLiteral("Refresh"), Rgb::Cyan);

    m_hardDrive =
        Controls::label(this, QStringLiteral("Defaultharddrive"), QStringLiteral("Hard Drive = C"));
    m_drive1 = new DriveBox(services.drives, this);
    m_notes = Controls::button(this, QStringLiteral("Notes"), QStringLiteral("NOTES"), Rgb::Cyan);

    m_dir1 = new FolderList(this);
    m_label19 = Controls::label(this, QStringLiteral("Label19"), QStringLiteral("EXT ="));
    m_label20 = Controls::label(this, QStringLiteral("Label20"), QStringLiteral("ASM"));
    m_quit = Controls::button(this, QStringLiteral("Quit"), QStringLiteral("EXIT"), Rgb::Green);

    m_file1 = new FileList(this);
    m_text1 =
        Controls::textBox(this, QStringLiteral("Text1"), QStringLiteral("Selected File - Nil"));
    m_text1->setReadOnly(true);
    m_text1->setAccessibleName(QStringLiteral("Selected file"));
    m_label2 = Controls::label(this, QStringLiteral("Label2"), QStringLiteral("File bytes = 0"));
    m_label1 = Controls::label(this, QStringLiteral("Label1"), QString());
    // Says how many files the list could not show; keeps its room so the list never jumps.
    m_unreadNames = Controls::label(this, QStringLiteral("UnreadNames"), QString());
    m_unreadNames->setWordWrap(true);
    m_unreadNames->setMinimumHeight(2 * m_unreadNames->fontMetrics().lineSpacing());
    const auto showUnread = [this] {
        Controls::setCaption(m_unreadNames, unreadableNamesText(m_file1->unreadableNames(),
                                                                m_dir1->unreadableNames()));
    };
    connect(m_file1, &FileList::unreadableNamesChanged, m_unreadNames, showUnread);
    connect(m_dir1, &FolderList::unreadableNamesChanged, m_unreadNames, showUnread);
    m_label13 = Controls::label(this, QStringLiteral("Label13"),
                                QStringLiteral("Double-click on file name to select and exit"));
    m_label12 = Controls::label(this, QStringLiteral("Label12"),
                                QStringLiteral("Click on file name to view details"));

    m_text3 = Controls::textBox(this, QStringLiteral("Text3"));
    m_text3->setAccessibleName(QStringLiteral("New file name"));
    Controls::setColour(m_text3, Rgb::Grey);
    m_createNew = Controls::button(this, QStringLiteral("CreateNew"), QStringLiteral(" MAKE FILE"),
                                   Rgb::Yellow);
    m_createNew->setDefault(true);
    m_label16 = Controls::label(
        this, QStringLiteral("Label16"),
        QStringLiteral("To create new file with Path/Extension as current, enter file name above "
                       "and press <Enter> or click Make File  (does not overwrite)"),
        QColor(0xFF, 0xFF, 0xC0));
    m_label16->setAlignment(Qt::AlignCenter);
    m_label16->setWordWrap(true);

    // Enter on a focused button presses that button, as on the classic screen.
    m_refresh->setAutoDefault(true);
    m_notes->setAutoDefault(true);
    m_quit->setAutoDefault(true);

    for (QWidget* w : std::initializer_list<QWidget*>{
             m_label14, m_combo1, m_filterBox, m_text2, m_refresh, m_hardDrive, m_drive1, m_dir1,
             m_file1, m_text1, m_label2, m_label1, m_label13, m_label12, m_text3, m_createNew,
             m_label16})
        w->setToolTip(NotesHint);
    m_notes->setToolTip(QStringLiteral("Detailed notes about this screen"));
    m_quit->setToolTip(QStringLiteral("Return to main screen"));
    m_label19->setToolTip(QStringLiteral("File extension currently in use"));
    m_label20->setToolTip(QStringLiteral("File extension currently in use"));
}

void DirectoryControls::layOut()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_label14, 0, 0);
    grid->addWidget(m_combo1, 0, 1, 1, 3);

    grid->addWidget(m_filterBox, 1, 0);
    grid->addWidget(m_text2, 1, 1);
    grid->addWidget(m_refresh, 1, 2);

    grid->addWidget(m_hardDrive, 2, 0);
    grid->addWidget(m_drive1, 2, 1);
    grid->addWidget(m_notes, 2, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(m_dir1, 1);
    auto* ext = new QHBoxLayout;
    ext->addWidget(m_label19);
    ext->addWidget(m_label20);
    ext->addStretch(1);
    ext->addWidget(m_quit);
    left->addLayout(ext);
    grid->addLayout(left, 3, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(m_file1, 1);
    right->addWidget(m_text1);
    right->addWidget(m_label2);
    right->addWidget(m_label1);
    right->addWidget(m_unreadNames);
    grid->addLayout(right, 3, 2, 1, 2);

    grid->addWidget(m_label13, 4, 0, 1, 4);
    grid->addWidget(m_label12, 5, 0, 1, 4);

    grid->addWidget(m_text3, 6, 0, 1, 3);
    grid->addWidget(m_createNew, 6, 3);
    grid->addWidget(m_label16, 7, 0, 1, 4);
    grid->setRowStretch(3, 1);
}
