/*
 * Shows a picture beside a copy of the grid's cells and works out which cells it would light. The
 * work has two stages: resample turns the picture's images into m_samples for the chosen target
 * and fit, then refresh places those samples over m_base with the offsets, threshold and
 * inversion. applyTo does the placing both for the preview and for whoever answers the applied
 * signal, so what is shown and what is written come from the same steps. A change of target or fit
 * must go through resample; the other controls need only refresh.
 */
#include "editor/PicturePreview.h"

#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The room the picture is shown in, beside the cells.
constexpr QSize PictureRoom{240, 160};
// How far the offsets move the picture, in cells each way.
constexpr int MostOffset = 200;

// The buddy ties the caption to its control, which also lets a screen reader name the control by
// it.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy)
{
    QLabel* l = Controls::label(parent, name, text);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// The picture, cells and targets are copied, so the caller's own may change or go afterwards.
// `targets` must hold at least one entry, because the clamps on the chosen index need a range that
// is not empty.
PicturePreview::PicturePreview(const PictureRead& picture, const LedGridShape& shape,
                               const std::vector<bool>& cells, const QList<PictureTarget>& targets,
                               int chosenTarget, QWidget* parent)
    : QDialog(parent), m_picture(picture), m_targets(targets), m_base(cells),
      m_cells(new LedGrid(shape, this)), m_shown(new QLabel(this)), m_target(new QComboBox(this)),
      m_fit(new QComboBox(this)), m_right(new QSpinBox(this)), m_down(new QSpinBox(this)),
      m_threshold(new QSlider(Qt::Horizontal, this)), m_thresholdValue(new QSpinBox(this)),
      m_invert(Controls::checkBox(this, QStringLiteral("PictureInvert"), QStringLiteral("Invert"))),
      m_note(Controls::label(this, QStringLiteral("PictureNote"), QString()))
{
    setObjectName(QStringLiteral("PicturePreview"));
    setWindowTitle(QStringLiteral("Import Picture"));
    // The window deletes itself once closed, so it must be made with new, and a pointer kept to it
    // must be one that notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    m_shown->setObjectName(QStringLiteral("PictureShown"));
    m_shown->setAccessibleName(QStringLiteral("The picture"));
    m_shown->setFixedSize(PictureRoom);
    m_shown->setAlignment(Qt::AlignCenter);
    if (m_picture.ok()) {
        // A small picture is shown enlarged with its pixels square, as the cells take them.
        const QImage& first = m_picture.frames.first();
        // An 8 x 8 picture grows to 160 x 160 with hard pixel edges; a 1024 x 512 one shrinks to
        // 240 x 120 and is smoothed.
        const bool larger =
            first.width() > PictureRoom.width() || first.height() > PictureRoom.height();
        m_shown->setPixmap(QPixmap::fromImage(
            first.scaled(PictureRoom, Qt::KeepAspectRatio,
                         larger ? Qt::SmoothTransformation : Qt::FastTransformation)));
    }

    // The cells only show; the user draws on the screen's own grid.
    m_cells->setObjectName(QStringLiteral("PictureCells"));
    m_cells->setAccessibleName(QStringLiteral("LED cells the picture gives"));
    m_cells->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cells->setFocusPolicy(Qt::NoFocus);

    m_target->setObjectName(QStringLiteral("PictureTarget"));
    Controls::nameByRole(m_target, QStringLiteral("Where the picture goes"));
    for (const PictureTarget& t : m_targets)
        m_target->addItem(t.name);
    // A choice outside the list goes to the nearest entry: with three targets, 5 becomes 2.
    m_target->setCurrentIndex(std::clamp(chosenTarget, 0, int(m_targets.size()) - 1));

    m_fit->setObjectName(QStringLiteral("PictureFit"));
    Controls::nameByRole(m_fit, QStringLiteral("How the picture is fitted"));
    // The order matters: fit() tells these entries apart by their index.
    m_fit->addItems({QStringLiteral("Fit to height"), QStringLiteral("Fit to width"),
                     QStringLiteral("Stretch")});

    for (QSpinBox* box : {m_right, m_down}) {
        box->setRange(-MostOffset, MostOffset);
        box->setSuffix(QStringLiteral(" cells"));
    }
    m_right->setObjectName(QStringLiteral("PictureRight"));
    m_right->setAccessibleName(QStringLiteral("Cells to the right"));
    m_down->setObjectName(QStringLiteral("PictureDown"));
    m_down->setAccessibleName(QStringLiteral("Cells down"));

    m_threshold->setObjectName(QStringLiteral("PictureThreshold"));
    m_threshold->setAccessibleName(QStringLiteral("Threshold of lightness"));
    m_thresholdValue->setObjectName(QStringLiteral("PictureThresholdValue"));
    m_thresholdValue->setAccessibleName(QStringLiteral("Threshold of lightness, 0 to 255"));
    for (auto* range :
         {static_cast<QWidget*>(m_threshold), static_cast<QWidget*>(m_thresholdValue)})
        range->setToolTip(QStringLiteral("A cell is lit when its pixels' lightness is above "
                                         "this (0 to 255); transparent pixels count as dark"));
    m_threshold->setRange(0, 255);
    m_thresholdValue->setRange(0, 255);
    // The starting value is that of a default Placing, so it is kept in one place. Slider and box
    // are both set here because they are not yet linked.
    m_threshold->setValue(PictureCells::Placing{}.threshold);
    m_thresholdValue->setValue(PictureCells::Placing{}.threshold);
    m_invert->setToolTip(QStringLiteral("Lights the dark cells and unlights the light ones"));

    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);

    QPushButton* apply =
        Controls::button(this, QStringLiteral("PictureApply"), QStringLiteral("Apply"), Rgb::Green);
    QPushButton* cancel = Controls::button(this, QStringLiteral("PictureCancel"),
                                           QStringLiteral("Cancel"), Rgb::Yellow);
    apply->setDefault(true);

    auto* view = new QHBoxLayout;
    view->addWidget(m_shown, 0, Qt::AlignTop);
    view->addSpacing(12);
    view->addWidget(m_cells, 0, Qt::AlignVCenter);
    view->addStretch(1);

    auto* choices = new QGridLayout;
    choices->addWidget(
        caption(this, QStringLiteral("PictureTargetLabel"), QStringLiteral("Into:"), m_target), 0,
        0);
    choices->addWidget(m_target, 0, 1);
    choices->addWidget(
        caption(this, QStringLiteral("PictureFitLabel"), QStringLiteral("Fit:"), m_fit), 0, 2);
    choices->addWidget(m_fit, 0, 3);
    choices->addWidget(
        caption(this, QStringLiteral("PictureRightLabel"), QStringLiteral("Right:"), m_right), 1,
        0);
    choices->addWidget(m_right, 1, 1, Qt::AlignLeft);
    choices->addWidget(
        caption(this, QStringLiteral("PictureDownLabel"), QStringLiteral("Down:"), m_down), 1, 2);
    choices->addWidget(m_down, 1, 3, Qt::AlignLeft);
    choices->addWidget(caption(this, QStringLiteral("PictureThresholdLabel"),
                               QStringLiteral("Threshold:"), m_thresholdValue),
                       2, 0);
    auto* threshold = new QHBoxLayout;
    threshold->addWidget(m_threshold, 1);
    threshold->addWidget(m_thresholdValue);
    choices->addLayout(threshold, 2, 1, 1, 3);
    choices->addWidget(m_invert, 3, 1, Qt::AlignLeft);
    // Column 4 holds nothing and takes the spare width, which keeps the controls together on the
    // left.
    choices->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(view);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    // Connected only now that the controls have their first values, so filling them does not
    // sample the picture; the resample call below does that once.
    connect(m_target, &QComboBox::currentIndexChanged, this, &PicturePreview::resample);
    connect(m_fit, &QComboBox::currentIndexChanged, this, &PicturePreview::resample);
    for (QSpinBox* box : {m_right, m_down})
        connect(box, &QSpinBox::valueChanged, this, &PicturePreview::refresh);
    // The slider and the box set each other. This ends by itself, as setting a value that is
    // already there emits no signal: the slider moved to 90 sets the box to 90, and the box's call
    // back to the slider changes nothing.
    connect(m_threshold, &QSlider::valueChanged, m_thresholdValue, &QSpinBox::setValue);
    connect(m_thresholdValue, &QSpinBox::valueChanged, m_threshold, &QSlider::setValue);
    // Only the box leads to refresh. The slider reaches it through the box, so one move gives one
    // refresh.
    connect(m_thresholdValue, &QSpinBox::valueChanged, this, &PicturePreview::refresh);
    connect(m_invert, &QCheckBox::toggled, this, &PicturePreview::refresh);
    // The signal goes out before the window closes, since its receiver calls applyTo, which reads
    // the controls.
    connect(apply, &QPushButton::clicked, this, [this] {
        emit applied();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must come before the test below, which counts in the samples this makes.
    resample();
    // A picture that is mostly light (a dark logo on white) starts inverted, so its drawing
    // is what lights the LEDs.
    if (!m_samples.empty()) {
        const PictureCells::Lightness& first = m_samples.front();
        const auto light =
            std::count_if(first.values.begin(), first.values.end(),
                          [this](std::uint8_t v) { return v > m_thresholdValue->value(); });
        // Inverts only when more than half the sampled values are above the threshold: of 200
        // values, 120 light ones give 240 > 200 and tick the box, while exactly 100 leave it
        // clear. This is decided once, from the first image; later changes of threshold, target or
        // fit leave the box to the user.
        m_invert->setChecked(2 * light > qsizetype(first.values.size()));
    }
}

// The clamp turns the -1 a combo box gives when nothing is chosen into the first target. The
// reference points into m_targets, which stays as it was after construction.
const PictureTarget& PicturePreview::target() const
{
    return m_targets.at(std::clamp(m_target->currentIndex(), 0, int(m_targets.size()) - 1));
}

PictureCells::Fit PicturePreview::fit() const
{
    // The indices follow the order in which the constructor adds the entries; 0 and "nothing
    // chosen" both give Height.
    switch (m_fit->currentIndex()) {
    case 1:
        return PictureCells::Fit::Width;
    case 2:
        return PictureCells::Fit::Stretch;
    default:
        return PictureCells::Fit::Height;
    }
}

// Read afresh from the controls at each call, so no second copy of the settings has to be kept in
// step.
PictureCells::Placing PicturePreview::placing() const
{
    PictureCells::Placing p;
    p.offsetRight = m_right->value();
    p.offsetDown = m_down->value();
    p.threshold = m_thresholdValue->value();
    p.invert = m_invert->isChecked();
    return p;
}

void PicturePreview::resample()
{
    const PictureTarget& t = target();
    // A target for every frame takes as many images as both sides have: 3 images for 7 frames give
    // 3. Other targets take the first image only.
    const int images = t.everyFrame ? std::min(t.frames, int(m_picture.frames.size())) : 1;
    m_samples.clear();
    // The second bound matters for a picture that was not read: `images` may be 1 while there are
    // no frames, and then nothing is sampled.
    for (int i = 0; i < images && i < int(m_picture.frames.size()); ++i)
        m_samples.push_back(PictureCells::sample(m_picture.frames.at(i), t.columns, fit()));

    QString note;
    if (m_picture.ok()) {
        // The pixels named in the note are the picture's own size, while the cells are worked out
        // from the first image as kept, which may have been reduced.
        const QSize cells =
            PictureCells::cellSize(m_picture.frames.first().size(), t.columns, fit());
        note = QStringLiteral("%1 x %2 pixels, as %3 x %4 cells.")
                   .arg(m_picture.size.width())
                   .arg(m_picture.size.height())
                   .arg(cells.width())
                   .arg(cells.height());
    }
    const int read = int(m_picture.frames.size());
    if (m_picture.frameCount > 1) {
        note += QStringLiteral(" The picture has %1 images").arg(m_picture.frameCount);
        // Images beyond MostFrames are not reported as unread: with 12 images and 7 read, 7 < 7 is
        // false and nothing is said, while 4 read gives "only 4 could be read".
        if (read < std::min(m_picture.frameCount, PictureFile::MostFrames))
            note += QStringLiteral(", of which only %1 could be read").arg(read);
        if (t.everyFrame) {
            // One arg fills both places marked %1.
            note += QStringLiteral(": Frames 1 to %1 take the first %1.").arg(images);
            // With 3 images for 7 frames this reads "Frames 4 to 7 stay as they are."
            if (images < t.frames)
                note += QStringLiteral(" Frames %1 to %2 stay as they are.")
                            .arg(images + 1)
                            .arg(t.frames);
        } else {
            note += QStringLiteral(": the first is brought in.");
        }
    }
    Controls::setCaption(m_note, note.trimmed());
    // The samples are new, so the cells shown must be made again.
    refresh();
}

// The cells come by value and are returned changed, so neither m_base nor the grid's own cells are
// touched by the call.
std::vector<bool> PicturePreview::applyTo(std::vector<bool> cells) const
{
    const PictureTarget& t = target();
    const PictureCells::Placing p = placing();
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        const std::vector<bool> part = PictureCells::place(m_samples[i], t.columns, p);
        // Cells are stored column after column, Rows to each. With firstColumn 10 and 5 columns,
        // image 2 starts at column 10 + 2 x 5 = 20, so at cell 20 x Rows.
        const std::size_t first =
            std::size_t(t.firstColumn + int(i) * t.columns) * std::size_t(PictureCells::Rows);
        // Whatever would fall past the grid's last cell is dropped, so a target reaching beyond
        // the grid does not write outside the vector.
        for (std::size_t k = 0; k < part.size() && first + k < cells.size(); ++k)
            cells[first + k] = part[k];
    }
    return cells;
}

// Starts from m_base each time rather than from the cells shown. When the target changes, the
// columns written for the former one thus return to what they held when the window opened.
void PicturePreview::refresh()
{
    m_cells->setCells(applyTo(m_base));
}
