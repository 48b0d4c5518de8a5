/*
 * Turns typed text into graphics codes, letter by letter: each character's code picks a glyph,
 * whose five columns are flipped into the graphics bit order and added until the grid's right edge
 * is reached.
 */
#include "editor/TextColumns.h"

#include "editor/font/Font5x7.h"

namespace {

constexpr int LetterWidth = 5;
constexpr char16_t Pound = 0xA3;

// A font column holds row r at bit r; a graphics code holds it at bit 6 - r.
std::uint8_t graphicsCodeOfFontColumn(std::uint8_t column)
{
    // Row 0 alone, 0x01, becomes 0x80 | 0x40 = 0xC0; an empty column gives 0x80.
    unsigned code = 0x80;
    for (int r = 0; r < 7; ++r)
        if (column & (1u << r))
            code |= 1u << (6 - r);
    return static_cast<std::uint8_t>(code);
}

} // namespace

int letterCode(char16_t ch)
{
    if (ch == Pound)
        return 126;
    return ch;
}

TextColumns textToColumns(QStringView text, int start, int gridColumns)
{
    TextColumns out;
    if (text.isEmpty())
        return out;
    // Start 90 in a grid of 96 leaves 6 columns: one letter and the gap after it, then a second
    // letter is cut.
    const int room = start >= 0 && start < gridColumns ? gridColumns - start : 0;
    const auto fits = [&] { return static_cast<int>(out.codes.size()) < room; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = letterCode(text[i].unicode());
        if (i > 0) {
            if (!fits()) {
                out.cut = true;
                break;
            }
            out.codes.push_back(0x80);
        }
        // Counted before the letter is laid out, so a blank letter cut at the edge still counts
        // here, though not in wholeLetters.
        if (!hasGlyph(code))
            ++out.blankLetters;
        const CellColumns letter = glyph(code);
        for (int c = 0; c < LetterWidth; ++c) {
            if (!fits()) {
                out.cut = true;
                break;
            }
            out.codes.push_back(graphicsCodeOfFontColumn(letter[static_cast<std::size_t>(c)]));
        }
        if (out.cut)
            break;
        ++out.wholeLetters;
    }
    return out;
}
