#include "screens/LumoraDir.h"

#include "files/DirScreenNames.h"
#include "files/DirectoryControls.h"
#include "files/DirectoryOpener.h"
#include "files/DirectoryScreen.h"
#include "widgets/Controls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

// The screen's background in its design; the first refresh makes it grey.
static const QColor DesignBackground(0xC0, 0xFF, 0xFF);

static constexpr Qt::WindowFlags DirFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

LumoraDir::LumoraDir(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent, DirFlags), m_services(services),
      m_own(std::make_unique<DirectoryScreen>(state, services)), m_screen(m_own.get())
{
    build(state, services);
}

LumoraDir::LumoraDir(AppState& state, Services& services, DirectoryScreen& screen, QWidget* parent)
    : QWidget(parent, DirFlags), m_services(services), m_screen(&screen)
{
    build(state, services);
}

void LumoraDir::build(AppState& state, Services& services)
{
    setObjectName(DirScreenNames::Window);
    setWindowTitle(QStringLiteral("Lumora Drive, Folder and Directory File Selection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildControls();
    m_opener = std::make_unique<DirectoryOpener>(state, services, *m_screen);
}

void LumoraDir::buildControls()
{
    Controls::setColour(this, DesignBackground);
    layout()->addWidget(new DirectoryControls(*m_screen, m_services, this));
}

void LumoraDir::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The controls go with what the user set on them; the new ones show the design's
    // filter, texts and captions, and the next DIR refills the History list and lists the
    // files again.
    m_screen->backToDesign();
    qDeleteAll(findChildren<DirectoryControls*>(Qt::FindDirectChildrenOnly));
    buildControls();
    // Centred again when next shown, as a screen built anew is.
    m_placed = false;
}

void LumoraDir::showEvent(QShowEvent* event)
{
    // Sized and centred when first shown, for what the start-up and the DIR button put in
    // it, and not at start-up, before the main screen's first paint.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

LumoraDir::~LumoraDir()
{
    // The controls go first: they detach from the handlers, which may outlive them.
    qDeleteAll(findChildren<DirectoryControls*>(Qt::FindDirectChildrenOnly));
}

void LumoraDir::openFor(Screen screen, QLabel* sendConfirm)
{
    m_opener->open(screen, sendConfirm);
}
