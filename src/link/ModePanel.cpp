#include "link/ModePanel.h"

#include "link/ScreenExchange.h"
#include "protocol/PanelModel.h"
#include "widgets/Controls.h"
#include "widgets/ProgressStrip.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

RoundedFrame::RoundedFrame(const QString& name, const QString& role, QWidget* parent)
    : QFrame(parent), m_colour(0x00, 0x00, 0xC0)
{
    setObjectName(name);
    setAccessibleName(role);
}

void RoundedFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_colour, m_width));
    p.setBrush(Qt::NoBrush);
    const qreal inset = m_width / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
}

int ModePanel::widestConfirmation(const QFont& font)
{
    // Shaping each text costs far more than adding up its characters' advances, which are
    // looked up once per character; the text with the largest sum is also measured whole, in
    // case its kerning widens it.
    const QFontMetricsF metrics(font);
    QHash<QChar, qreal> advances;
    qreal widest = 0;
    QString widestText;
    for (const CommandInfo& info : allCommands()) {
        qreal sum = 0;
        for (QChar c : info.confirmation) {
            auto it = advances.find(c);
            if (it == advances.end())
                it = advances.insert(c, metrics.horizontalAdvance(c));
            sum += *it;
        }
        if (sum > widest) {
            widest = sum;
            widestText = info.confirmation;
        }
    }
    return qCeil(std::max(widest, metrics.horizontalAdvance(widestText)));
}

QPushButton* ModePanel::addButton(Command command, const QColor& colour, const QString& suffix)
{
    const CommandInfo& info = commandInfo(command);
    QPushButton* b = Controls::button(this, info.name, info.caption + suffix, colour);
    m_buttons.insert(command, b);
    connect(b, &QPushButton::clicked, this, [this, command] { emit commandClicked(command); });
    return b;
}

ModePanel::ModePanel(Screen screen, DownloadButtonMaker makeDownload, QWidget* parent)
    : QWidget(parent), m_screen(screen)
{
    setObjectName(QStringLiteral("ModePanel"));
    const bool main = screen == Screen::Main;
    const bool anim = screen == Screen::Animation;
    const QString controls = main ? QString() : QStringLiteral(" Controls");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // Program-mode box: Program Mode on top, the group below in two columns.
    auto* programBox =
        new RoundedFrame(QStringLiteral("ProgramBox"), QStringLiteral("Program mode group"), this);
    auto* program = new QGridLayout(programBox);
    program->setContentsMargins(8, 8, 8, 8);
    program->addWidget(addButton(Command::ProgramMode, Rgb::Green, controls), 0, 0, 1, 2);
    QList<QWidget*> group;
    m_download = makeDownload ? makeDownload(this) : nullptr;
    if (m_download)
        group << m_download;
    if (anim) {
        m_sendAll = Controls::checkBox(this, QStringLiteral("SendAll2"),
                                       QStringLiteral("Send to all"), Rgb::Cyan);
        m_picLabel = Controls::label(this, QStringLiteral("Label9"), QString(), Rgb::Yellow);
        group << m_sendAll << m_picLabel;
    }
    group << addButton(Command::ClearFlags, Rgb::Cyan);
    if (main || anim) {
        group << addButton(Command::SetupPic, Rgb::Green) << addButton(Command::CheckID, Rgb::Cyan);
    }
    for (int i = 0; i < group.size(); ++i)
        program->addWidget(group[i], 1 + i / 2, i % 2);
    m_groupControls << group;
    column->addWidget(programBox);

    if (main || anim)
        column->addWidget(addButton(Command::ShowSync, Rgb::Green));

    // Run-mode box: Run Mode on top, then moving, animation and static, stop on the left.
    auto* runBox =
        new RoundedFrame(QStringLiteral("RunBox"), QStringLiteral("Run mode group"), this);
    auto* run = new QGridLayout(runBox);
    run->setContentsMargins(8, 8, 8, 8);
    run->addWidget(addButton(Command::RunMode, Rgb::Green, controls), 0, 0, 1, 2);
    const struct
    {
        Command stop, start;
    } pairs[] = {
        {Command::StopMoving, Command::MovingMode},
        {Command::StopAnimate, Command::AnimationMode},
        {Command::StopStatic, Command::StaticMode},
    };
    for (int row = 0; row < 3; ++row) {
        QPushButton* stop = addButton(pairs[row].stop, Rgb::Cyan);
        QPushButton* start = addButton(pairs[row].start, Rgb::Cyan);
        run->addWidget(stop, 1 + row, 0);
        run->addWidget(start, 1 + row, 1);
        m_groupControls << stop << start;
    }
    column->addWidget(runBox);

    if (main) {
        column->addWidget(addButton(Command::SendScrollRate, Rgb::Yellow));
    } else if (anim) {
        auto* rate = new QHBoxLayout;
        auto* rateLabel =
            Controls::label(this, QStringLiteral("Label6"), QStringLiteral("Rate"), Rgb::Cyan);
        rate->addWidget(rateLabel);
        m_rateBox = Controls::textBox(this, QStringLiteral("Text3"), QStringLiteral("10"),
                                      QStringLiteral("Animation rate"));
        rateLabel->setBuddy(m_rateBox);
        m_rateBox->setToolTip(QStringLiteral("Rate of animation (range 1 to 1000)"));
        rate->addWidget(m_rateBox);
        rate->addWidget(addButton(Command::SendRate, Rgb::Cyan));
        column->addLayout(rate);
        auto* sync = new QHBoxLayout;
        m_sync =
            Controls::checkBox(this, QStringLiteral("Sync"), QStringLiteral("Sync"), Rgb::Cyan);
        connect(m_sync, &QCheckBox::clicked, this, &ModePanel::syncClicked);
        sync->addWidget(m_sync);
        sync->addWidget(addButton(Command::SyncOn, Rgb::Cyan));
        column->addLayout(sync);
    }

    m_sendConfirm = Controls::label(this, QStringLiteral("SendConfirm"), QString(), Rgb::Cyan);
    m_sendConfirm->setVisible(!anim);
    // Wide enough for every confirmation, so a new one never widens the panel.
    m_sendConfirm->setMinimumWidth(widestConfirmation(m_sendConfirm->font()) +
                                   2 * m_sendConfirm->margin());
    column->addWidget(m_sendConfirm);
    // The bytes sent while an exchange runs, in a place of its own that never changes size.
    m_progressStrip = new ProgressStrip(this);
    m_progress = m_progressStrip->line();
    m_stop = Controls::button(m_progressStrip, QStringLiteral("StopSend"), QStringLiteral("Stop"),
                              Rgb::Yellow);
    m_stop->setToolTip(QStringLiteral("Stop the download after the byte on its way (Esc)"));
    // The animation test has a Stop of its own on the same screen.
    m_stop->setAccessibleName(QStringLiteral("Stop sending"));
    m_stop->setFocusPolicy(Qt::NoFocus);
    // As narrow as its caption allows, so the progress line keeps most of the strip.
    m_stop->setFixedWidth(m_stop->fontMetrics().horizontalAdvance(QStringLiteral("Stop")) +
                          4 * m_stop->fontMetrics().averageCharWidth());
    m_progressStrip->addControl(m_stop);
    m_stop->hide();
    column->addWidget(m_progressStrip);
    m_exchange = std::make_unique<ScreenExchange>(m_progress, m_stop);

    // Every group control keeps its place while hidden, so the panel is as large in every
    // panel mode and its window never changes size when Program Mode or Run Mode is given.
    for (QWidget* w : std::as_const(m_groupControls)) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    QSizePolicy keep = m_sendConfirm->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_sendConfirm->setSizePolicy(keep);

    showState(PanelState{});
}

ModePanel::~ModePanel() = default;

void ModePanel::showState(const PanelState& state)
{
    for (QWidget* w : std::as_const(m_groupControls)) {
        const PanelModel::Look look = PanelModel::lookOf(state, w->objectName());
        w->setVisible(look.shown);
        w->setEnabled(look.enabled);
        Controls::setColour(w, QColor::fromRgb(look.colour));
    }
    const QString pic =
        state.picLabel >= 0 ? QStringLiteral("PIC ") + QString::number(state.picLabel) : QString();
    if (m_picLabel && m_picLabel->text() != pic)
        Controls::setCaption(m_picLabel, pic);
}
