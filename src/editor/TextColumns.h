#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// Typed text as graphics columns in the chain's 5 x 7 characters, to be written into a grid.
struct TextColumns
{
    // Graphics codes (bit 7 set, row r at bit 6 - r) for the columns from the start column to
    // the right; each letter is five columns and one blank column stands between letters.
    std::vector<std::uint8_t> codes;
    // The text ran past the grid's right edge and was cut there.
    bool cut = false;
    // Letters written whole; a cut letter and the letters after it are not counted.
    int wholeLetters = 0;
    // Characters the chain has no letter for, written as blank letters.
    int blankLetters = 0;
};

// The letter's code as the chain takes it: the pound sign is sent as 126, other characters
// keep their code; codes without a letter (control and graphics codes) give a blank letter.
int letterCode(char16_t ch);

// Lays out `text` from grid column `start` of a grid `gridColumns` wide, cutting it at the
// grid's right edge. A start outside the grid writes nothing and counts as cut when there is
// any text.
TextColumns textToColumns(QStringView text, int start, int gridColumns);
