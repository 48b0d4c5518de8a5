// The directory screen's controls: captions, colours, tool tips and their places.
#include "files/DirectoryScreen.h"

#include "app/Services.h"
#include "files/DriveBox.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

static const QString NotesHint = QStringLiteral("Click on the Notes button for details");

void DirectoryScreen::buildControls()
{
    m_label14 = Controls::label(this, QStringLiteral("Label14"), QStringLiteral("History:"));
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setAccessibleName(QStringLiteral("History"));
    m_combo1->setEditable(true);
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
    m_drive1 = new DriveBox(m_services.drives, this);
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

void DirectoryScreen::layOut()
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
