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

    QLabel* m_label14 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QCheckBox* m_filterBox = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_refresh = nullptr;
    QLabel* m_hardDrive = nullptr;
    DriveBox* m_drive1 = nullptr;
    QPushButton* m_notes = nullptr;
    FolderList* m_dir1 = nullptr;
    QLabel* m_label19 = nullptr;
    QLabel* m_label20 = nullptr;
    QPushButton* m_quit = nullptr;
    FileList* m_file1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_unreadNames = nullptr;
    QLabel* m_label13 = nullptr;
    QLabel* m_label12 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QPushButton* m_createNew = nullptr;
    QLabel* m_label16 = nullptr;
};
