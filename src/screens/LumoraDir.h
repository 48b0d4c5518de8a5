#pragma once

#include <QWidget>

class QComboBox;

// The directory screen, where an editor's message file is chosen.
class LumoraDir : public QWidget
{
    Q_OBJECT
public:
    explicit LumoraDir(QWidget* parent = nullptr);

    // The History box Combo1: its text is a folder, its list the folder history.
    QString historyText() const;
    void setHistoryText(const QString& text);
    void addHistoryEntry(const QString& folder);
    int historyEntryCount() const;

    // The folder that the file list shows; Rename File saves into it.
    QString fileListFolder() const;

private:
    QComboBox* m_combo1;
};
