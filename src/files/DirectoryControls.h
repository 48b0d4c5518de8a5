#pragma once

#include <QWidget>

class DirectoryScreen;
class DriveBox;
class FileList;
class FolderList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// The controls of the directory screen. They show the DirectoryScreen's view as it is when
// they are built and as it changes, and hand what the user does to its handlers.
class DirectoryControls : public QWidget
{
    Q_OBJECT
public:
    DirectoryControls(DirectoryScreen& screen, Services& services, QWidget* parent = nullptr);
    ~DirectoryControls() override;

    // The parts of the view that changed, shown.
    void showHistory();
    void showDrive();
    void showFolder();
    void showFiles();
    void showCaptions();
    void showGrey();
    void focusFiles();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(Services& services);
    void layOut();
    void connectEvents();

    DirectoryScreen& m_screen;
    // True while the controls take what the view says, so that their change signals are
    // not handed back to it.
    bool m_showing = false;

    QLabel* m_historyCaption = nullptr;
    QComboBox* m_historyBox = nullptr;
    QCheckBox* m_filterBox = nullptr;
    QLineEdit* m_filterText = nullptr;
    QPushButton* m_refresh = nullptr;
    QLabel* m_hardDrive = nullptr;
    DriveBox* m_driveBox = nullptr;
    QPushButton* m_notes = nullptr;
    FolderList* m_folderList = nullptr;
    QLabel* m_extensionCaption = nullptr;
    QLabel* m_extension = nullptr;
    QPushButton* m_quit = nullptr;
    FileList* m_fileList = nullptr;
    QLineEdit* m_selectedFile = nullptr;
    QLabel* m_fileDetails = nullptr;
    QLabel* m_dirNote = nullptr;
    QLabel* m_unreadNames = nullptr;
    QLabel* m_chooseHint = nullptr;
    QLabel* m_detailsHint = nullptr;
    QLineEdit* m_newName = nullptr;
    QPushButton* m_createNew = nullptr;
    QLabel* m_makeFileHint = nullptr;
};
