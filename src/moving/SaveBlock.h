#pragma once

#include <QWidget>

class ClickSlider;
class QLabel;
class QPushButton;

// The three sliders under the LED grid and the save block's marker: Save Start (Slider1),
// Save End (Slider2), the insert/delete column (Slider3), Label20, InsertIt and DeleteIt.
// The marker follows the sliders only through their own handling, as the user expects of
// each slider: Save Start on every change, Save End on a mouse click only.
class SaveBlock : public QWidget
{
    Q_OBJECT
public:
    explicit SaveBlock(QWidget* parent = nullptr);

    int saveStart() const;
    int saveEnd() const;
    int insertColumn() const;

    // Setting Save Start runs its change handling when the value changes.
    void setSaveStart(int value);
    // Setting Save End from the program runs no handling.
    void setSaveEnd(int value);

    // The change handling of Save Start: marker placed under s, k blocks wide, shown
    // exactly when s or e is not 0.
    void saveStartChange();

    bool markerShown() const;
    void showMarker();
    // Hidden, one block wide, under grid column 0.
    void resetMarker();

    QLabel* marker() const { return m_marker; }

signals:
    // A slider's handling changed the document's save block (Save Start change, Save End
    // click).
    void edited();
    // Slider3 was clicked or released; its captions are already updated.
    void insertSliderClicked();
    void insertSliderReleased();
    void insertRequested(int column);
    void deleteRequested(int column);

private:
    void saveEndClick();
    void updateInsertCaptions();
    void placeMarker(int leftColumn, int widthColumns);

    ClickSlider* m_saveStart;
    ClickSlider* m_saveEnd;
    ClickSlider* m_insertColumn;
    QLabel* m_marker;
    QPushButton* m_insert;
    QPushButton* m_delete;
};
