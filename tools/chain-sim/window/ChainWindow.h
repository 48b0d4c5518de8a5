#pragma once

#include "ChainView.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;

// The chain as it would look: its displays in rows like the PC's static screen, PIC1 at the
// top right, boards of four, each cell drawn as 5 x 7 LEDs.
class ChainPanel : public QWidget
{
public:
    ChainPanel(const ChainState& state, const ViewSettings& view, const QElapsedTimer& clock,
               QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint cellOrigin(int display) const;

    const ChainState& m_state;
    ViewSettings m_view;
    const QElapsedTimer& m_clock;
};

class ChainWindow : public QWidget
{
public:
    // `clock` is the one the parser's times are taken on.
    ChainWindow(const ChainState& state, const ViewSettings& view, const QElapsedTimer& clock,
                const QString& device);
    // Shows the latest state and fault.
    void refresh(const QString& lastFault);

private:
    const ChainState& m_state;
    ChainPanel* m_panel;
    QLabel* m_status;
    QLabel* m_fault;
    QTimer m_tick;
};
