#include "screens/LumoraDir.h"

#include "platform/Controls.h"

#include <QComboBox>
#include <QVBoxLayout>

LumoraDir::LumoraDir(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_combo1(new QComboBox(this))
{
    setObjectName(QStringLiteral("LumoraDir"));
    setWindowTitle(QStringLiteral("Lumora Drive, Folder and Directory File Selection"));
    Controls::setColour(this, QColor(0xC0, 0xFF, 0xFF));
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_combo1);
}

QString LumoraDir::historyText() const
{
    return m_combo1->currentText();
}

void LumoraDir::setHistoryText(const QString& text)
{
    m_combo1->setEditText(text);
}

void LumoraDir::addHistoryEntry(const QString& folder)
{
    // A sorted list: the entry goes in its alphabetical place, the text stays as it is.
    const QString text = m_combo1->currentText();
    int i = 0;
    while (i < m_combo1->count() && m_combo1->itemText(i) < folder)
        ++i;
    m_combo1->insertItem(i, folder);
    m_combo1->setEditText(text);
}

int LumoraDir::historyEntryCount() const
{
    return m_combo1->count();
}

QString LumoraDir::fileListFolder() const
{
    return QString();
}
