#pragma once

#include "editor/LedGrid.h"
#include "editor/PictureCells.h"
#include "editor/PictureFile.h"

#include <QDialog>
#include <QList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// Where a picture goes on a grid: `columns` columns from `firstColumn`. With everyFrame the
// picture's images go one after the other, image i to the columns from firstColumn + i x
// columns, for as many images as the picture has (at most `frames`).
struct PictureTarget
{
    QString name;
    int firstColumn = 0;
    int columns = 0;
    bool everyFrame = false;
    int frames = 1;
};

// The window "Import Picture": the picture, and beside it the grid's cells as Apply would
// leave them, made again at every change of the target, the fit, the offset, the threshold or
// Invert. Apply hands the cells on (applied) and closes; Cancel closes and changes nothing.
class PicturePreview : public QDialog
{
    Q_OBJECT
public:
    PicturePreview(const PictureRead& picture, const LedGridShape& shape,
                   const std::vector<bool>& cells, const QList<PictureTarget>& targets,
                   int chosenTarget, QWidget* parent);

    // The cells as they are with the target's columns written from the picture; the other
    // columns as given.
    std::vector<bool> applyTo(std::vector<bool> cells) const;
    // The cells the preview shows.
    LedGrid& cells() const { return *m_cells; }

signals:
    void applied();

private:
    void resample();
    void refresh();
    PictureCells::Fit fit() const;
    PictureCells::Placing placing() const;
    const PictureTarget& target() const;

    PictureRead m_picture;
    QList<PictureTarget> m_targets;
    std::vector<bool> m_base;
    LedGrid* m_cells;
    QLabel* m_shown;
    QComboBox* m_target;
    QComboBox* m_fit;
    QSpinBox* m_right;
    QSpinBox* m_down;
    QSlider* m_threshold;
    QSpinBox* m_thresholdValue;
    QCheckBox* m_invert;
    QLabel* m_note;
    // The picture's images sampled for the current target and fit: what a change of the
    // offset, the threshold or Invert works from, so only those cheap steps run again.
    std::vector<PictureCells::Lightness> m_samples;
};
