// The directory screen's controls: captions, colours, tool tips and their places.
#include "files/DirectoryControls.h"

#include "files/DirScreenNames.h"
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

// The order matters: the controls are made and laid out, filled from the view, connected, and only
// then attached, so the screen is not handed controls that are still half made.
DirectoryControls::DirectoryControls(DirectoryScreen& screen, Services& services, QWidget* parent)
    : QWidget(parent), m_screen(screen)
{
    setObjectName(DirScreenNames::ScreenControls);
    buildControls(services);
    layOut();
    // What the view holds now: the start-up may have moved it before the controls existed.
    showHistory();
    showDrive();
    // The folder's sub-folders as they are now, not as they were when the view last read them.
    m_folderList->setPath(m_screen.view().folder);
    showFiles();
    showCaptions();
    m_filterBox->setChecked(m_screen.view().filterOn);
    m_filterText->setText(m_screen.view().filterText);
    m_newName->setText(m_screen.view().typedName);
    // The view remembers that the screen was greyed, so controls made after that still take the
    // colour.
    if (m_screen.view().grey)
        showGrey();
    // Connected after the values are set; otherwise the setChecked and setText calls above would
    // come back to the screen as filterChanged and nameTyped, as if the user had made them.
    connectEvents();
    m_screen.attach(this);
}

// Detaches only if the screen still holds this object. If other controls have been attached since,
// clearing the pointer would cut those off instead.
DirectoryControls::~DirectoryControls()
{
    if (m_screen.controls() == this)
        m_screen.attach(nullptr);
}

void DirectoryControls::connectEvents()
{
    // Either control sends both values, so the screen gets the whole filter whichever of them
    // changed.
    const auto filter = [this] {
        m_screen.filterChanged(m_filterBox->isChecked(), m_filterText->text());
    };
    connect(m_filterBox, &QCheckBox::toggled, this, filter);
    connect(m_filterText, &QLineEdit::textChanged, this, filter);
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_screen.refreshReported(); });
    // `activated` comes only from a choice the user makes, so it needs no guard against
    // showHistory's own changes.
    connect(m_historyBox, &QComboBox::activated, this,
            [this](int index) { m_screen.historyChosen(m_historyBox->itemText(index)); });
    // The text also changes when showHistory fills the box; m_showing keeps those changes from
    // being taken for typing.
    connect(m_historyBox, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_showing)
            m_screen.historyTyped(text);
    });
    connect(m_driveBox, &DriveBox::driveChosen, this,
            [this](const QString& root) { m_screen.driveChosen(root); });
    connect(m_folderList, &FolderList::folderChosen, this,
            [this](const QString& path) { m_screen.folderChosenByUser(path); });
    connect(m_fileList, &FileList::fileClicked, this,
            [this](const QString& name) { m_screen.showFileDetails(name); });
    connect(m_fileList, &FileList::fileDoubleClicked, this,
            [this](const QString& name) { m_screen.chooseFile(name); });
    connect(m_quit, &QPushButton::clicked, this, [this] { m_screen.leave(); });
    connect(m_createNew, &QPushButton::clicked, this, [this] { m_screen.makeFile(); });
    connect(m_notes, &QPushButton::clicked, this, [this] { m_screen.openNotes(); });
    connect(m_newName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_screen.nameTyped(text); });
    // A line edit has no signal for a double-click, so eventFilter watches for it.
    m_selectedFile->installEventFilter(this);
}

void DirectoryControls::showHistory()
{
    const DirectoryView& view = m_screen.view();
    // Stays set until the list and the text are both done, as clear, addItems and setEditText can
    // each change the box's text. A return added in between would leave typing unheard from then
    // on.
    m_showing = true;
    QStringList shown;
    for (int i = 0; i < m_historyBox->count(); ++i)
        shown << m_historyBox->itemText(i);
    // An unchanged list is left alone, so the box is not emptied and refilled at every call.
    if (shown != view.historyEntries) {
        m_historyBox->clear();
        m_historyBox->addItems(view.historyEntries);
    }
    // Comes after the refill, because adding entries to an empty box makes the first one current
    // and puts its text in the box. Text that already matches is not set again, which would move
    // the cursor while the user types.
    if (m_historyBox->currentText() != view.historyText)
        m_historyBox->setEditText(view.historyText);
    m_showing = false;
}

void DirectoryControls::showDrive()
{
    m_driveBox->setDrive(m_screen.view().drive);
}

void DirectoryControls::showFolder()
{
    const DirectoryView& view = m_screen.view();
    // A list that already shows this folder is left as it is; an empty one is filled again even
    // for the same folder.
    if (m_folderList->path() == view.folder && m_folderList->count() != 0)
        return;
    // The sub-folders read with the files when the folder changed.
    if (view.subfoldersOf == view.folder)
        m_folderList->showFolder(view.folder, view.subfolders, view.unreadableFolders);
    else
        m_folderList->setPath(view.folder);
}

// Folder, pattern and names are taken from the same view in one go, so the list does not show
// names under another folder or pattern.
void DirectoryControls::showFiles()
{
    const DirectoryView& view = m_screen.view();
    m_fileList->setFolder(view.listFolder);
    m_fileList->setPattern(view.listPattern);
    m_fileList->showNames(view.files, view.unreadableFiles);
}

void DirectoryControls::showCaptions()
{
    const DirectoryView& view = m_screen.view();
    // Sets only the captions whose text differs, so this can be called after any change of the
    // view without touching the rest.
    const auto caption = [](QLabel* label, const QString& text) {
        if (label->text() != text)
            Controls::setCaption(label, text);
    };
    caption(m_hardDrive, view.hardDrive);
    caption(m_extension, view.extension);
    caption(m_fileDetails, view.details);
    caption(m_dirNote, view.label1);
    // Setting the text anew would drop the user's selection in the box, so it is set only when it
    // differs.
    if (m_selectedFile->text() != view.selected)
        m_selectedFile->setText(view.selected);
}

// The colour goes to the whole window this widget stands in, not only to the widget itself.
void DirectoryControls::showGrey()
{
    Controls::setColour(window(), Rgb::Grey);
}

void DirectoryControls::focusFiles()
{
    m_fileList->setFocus();
}

// Qt passes a key up to the parent when the focused control leaves it unhandled, so this sees only
// what the controls did not use themselves. A focused button with autoDefault set takes Enter
// itself, and the key does not get here.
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
    // Returning true keeps the box from also selecting the word under the pointer, its usual
    // answer to a double-click.
    if (watched == m_selectedFile && event->type() == QEvent::MouseButtonDblClick) {
        m_screen.showFullPath();
        return true;
    }
    // Enter in the chosen file's box shows its full path, as a double-click does, rather
    // than pressing Make File.
    if (watched == m_selectedFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_screen.showFullPath();
            return true;
        }
    }
    // Everything else goes on to the box, so its text can still be selected and copied.
    return QWidget::eventFilter(watched, event);
}

// The controls are children of this widget, which deletes them with itself. The order in which
// they are made is also their Tab order unless it is set elsewhere, so moving a line here can
// change how the keyboard goes through the screen. Captions such as "Hard Drive = C" are only
// first values: the constructor calls showCaptions after this.
void DirectoryControls::buildControls(Services& services)
{
    m_historyCaption =
        Controls::label(this, DirScreenNames::HistoryCaption, QStringLiteral("History:"));
    m_historyBox = Controls::comboBox(this, DirScreenNames::History, QStringLiteral("History"));
    // Must come before lineEdit() is used below, which is null while the box is not editable.
    m_historyBox->setEditable(true);
    // The box's own text box, where a folder may be typed.
    Controls::nameByRole(m_historyBox->lineEdit(), QStringLiteral("History folder"));
    m_historyCaption->setBuddy(m_historyBox);
    // Text typed and entered is not added to the list by the box itself; the entries come from the
    // view through showHistory.
    m_historyBox->setInsertPolicy(QComboBox::NoInsert);
    m_historyBox->setMinimumContentsLength(40);

    m_filterBox = Controls::checkBox(this, DirScreenNames::Filter, QStringLiteral("Filter On/Off"));
    m_filterBox->setChecked(true);
    m_filterText = Controls::textBox(this, DirScreenNames::FilterText);
    m_filterText->setAccessibleName(QStringLiteral("Filter text"));
    m_refresh =
        Controls::button(this, DirScreenNames::Refresh, QStringLiteral("Refresh"), Rgb::Cyan);

    m_hardDrive =
        Controls::label(this, DirScreenNames::HardDrive, QStringLiteral("Hard Drive = C"));
    m_driveBox = new DriveBox(services.drives, this);
    m_notes = Controls::button(this, DirScreenNames::Notes, QStringLiteral("NOTES"), Rgb::Cyan);

    m_folderList = new FolderList(this);
    m_extensionCaption =
        Controls::label(this, DirScreenNames::ExtensionCaption, QStringLiteral("EXT ="));
    m_extension = Controls::label(this, DirScreenNames::Extension, QStringLiteral("ASM"));
    m_quit = Controls::button(this, DirScreenNames::Exit, QStringLiteral("EXIT"), Rgb::Green);

    m_fileList = new FileList(this);
    m_selectedFile = Controls::textBox(this, DirScreenNames::SelectedFile,
                                       QStringLiteral("Selected File - Nil"));
    // The text can be selected and copied but not changed; it is set from the view.
    m_selectedFile->setReadOnly(true);
    m_selectedFile->setAccessibleName(QStringLiteral("Selected file"));
    m_fileDetails =
        Controls::label(this, DirScreenNames::FileBytes, QStringLiteral("File bytes = 0"));
    m_dirNote = Controls::label(this, DirScreenNames::FolderNote, QString());
    // Says how many files the list could not show; keeps its room so the list never jumps.
    m_unreadNames = Controls::label(this, DirScreenNames::UnreadNames, QString());
    m_unreadNames->setWordWrap(true);
    // Room for two lines of text, even while the label is empty.
    m_unreadNames->setMinimumHeight(2 * m_unreadNames->fontMetrics().lineSpacing());
    // The text is made from both lists at once, so a signal from either brings the whole message
    // up to date. These connections are made here rather than in connectEvents because the
    // constructor fills the lists before connectEvents runs, and names found unreadable then would
    // go unreported.
    const auto showUnread = [this] {
        Controls::setCaption(m_unreadNames, unreadableNamesText(m_fileList->unreadableNames(),
                                                                m_folderList->unreadableNames()));
    };
    connect(m_fileList, &FileList::unreadableNamesChanged, m_unreadNames, showUnread);
    connect(m_folderList, &FolderList::unreadableNamesChanged, m_unreadNames, showUnread);
    m_chooseHint = Controls::label(this, DirScreenNames::ChooseHint,
                                   QStringLiteral("Double-click on file name to select and exit"));
    m_detailsHint = Controls::label(this, DirScreenNames::DetailsHint,
                                    QStringLiteral("Click on file name to view details"));

    m_newName = Controls::textBox(this, DirScreenNames::NewName);
    m_newName->setAccessibleName(QStringLiteral("New file name"));
    Controls::setColour(m_newName, Rgb::Grey);
    m_createNew = Controls::button(this, DirScreenNames::CreateNew, QStringLiteral(" MAKE FILE"),
                                   Rgb::Yellow);
    m_createNew->setDefault(true);
    m_makeFileHint = Controls::label(
        this, QStringLiteral("Label16"),
        QStringLiteral("To create new file with Path/Extension as current, enter file name above "
                       "and press <Enter> or click Make File  (does not overwrite)"),
        QColor(0xFF, 0xFF, 0xC0));
    m_makeFileHint->setAlignment(Qt::AlignCenter);
    m_makeFileHint->setWordWrap(true);

    // Enter on a focused button presses that button, as on the classic screen.
    m_refresh->setAutoDefault(true);
    m_notes->setAutoDefault(true);
    m_quit->setAutoDefault(true);

    // The type is spelled out because the pointers are of different classes and no common type
    // would be deduced. Controls with a tip of their own are left out and get it below.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_historyCaption, m_historyBox, m_filterBox, m_filterText, m_refresh, m_hardDrive,
             m_driveBox, m_folderList, m_fileList, m_selectedFile, m_fileDetails, m_dirNote,
             m_chooseHint, m_detailsHint, m_newName, m_createNew, m_makeFileHint})
        w->setToolTip(NotesHint);
    m_notes->setToolTip(QStringLiteral("Detailed notes about this screen"));
    m_quit->setToolTip(QStringLiteral("Return to main screen"));
    m_extensionCaption->setToolTip(QStringLiteral("File extension currently in use"));
    m_extension->setToolTip(QStringLiteral("File extension currently in use"));
}

// A grid of four columns: the history, filter and drive rows on top, the folder and file lists
// side by side in row 3, and the hints and the new file's name below.
void DirectoryControls::layOut()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_historyCaption, 0, 0);
    grid->addWidget(m_historyBox, 0, 1, 1, 3);

    grid->addWidget(m_filterBox, 1, 0);
    grid->addWidget(m_filterText, 1, 1);
    grid->addWidget(m_refresh, 1, 2);

    grid->addWidget(m_hardDrive, 2, 0);
    grid->addWidget(m_driveBox, 2, 1);
    grid->addWidget(m_notes, 2, 2);

    // The folder list shares one grid cell with the extension and EXIT, so this side fills the
    // same height as the file list and the labels under it.
    auto* left = new QVBoxLayout;
    left->addWidget(m_folderList, 1);
    auto* ext = new QHBoxLayout;
    ext->addWidget(m_extensionCaption);
    ext->addWidget(m_extension);
    // The stretch pushes EXIT to the right end of the row, away from the extension.
    ext->addStretch(1);
    ext->addWidget(m_quit);
    left->addLayout(ext);
    grid->addLayout(left, 3, 0, 1, 2);

    // Only the file list has a stretch, so it takes the spare height and the chosen file and the
    // notes keep to the bottom.
    auto* right = new QVBoxLayout;
    right->addWidget(m_fileList, 1);
    right->addWidget(m_selectedFile);
    right->addWidget(m_fileDetails);
    right->addWidget(m_dirNote);
    right->addWidget(m_unreadNames);
    grid->addLayout(right, 3, 2, 1, 2);

    grid->addWidget(m_chooseHint, 4, 0, 1, 4);
    grid->addWidget(m_detailsHint, 5, 0, 1, 4);

    grid->addWidget(m_newName, 6, 0, 1, 3);
    grid->addWidget(m_createNew, 6, 3);
    grid->addWidget(m_makeFileHint, 7, 0, 1, 4);
    // Row 3 holds both lists and takes all the extra height when the window grows; the other rows
    // keep theirs.
    grid->setRowStretch(3, 1);
}
