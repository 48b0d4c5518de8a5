/*
 * Cuts the text to the boxes the grid shows, checks what is left, and only then builds the bytes,
 * so a refused plan carries no bytes and names the first character that has no code.
 */
#include "protocol/StaticSendPlan.h"

#include "protocol/DisplayByte.h"
#include "protocol/GridLayout.h"

#include <algorithm>

int staticShownBoxes(double displayCount, int columns)
{
    // The grid's own rule, so the characters sent are the boxes it shows.
    return LayoutGrid(QString::number(displayCount, 'g', 17), columns, DisplayBoxes::StaticTop)
        .shown;
}

StaticSendPlan planStaticSend(QStringView staticText, double displayCount, int columns)
{
    StaticSendPlan plan;
    const QStringView text = staticText.left(
        std::min<qsizetype>(staticText.size(), staticShownBoxes(displayCount, columns)));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!hasDisplayByte(text[i])) {
            plan.sendable = false;
            plan.unsendable = text[i];
            plan.unsendableAt = int(i);
            return plan;
        }
    }
    plan.characters = int(text.size());
    plan.bytes.reserve(3 + text.size());
    plan.bytes.append(char(StaticDownloadCommand));
    // Ten characters give 12 here; the limit of 128 boxes gives 130, which still fits in one
    // unsigned byte.
    plan.bytes.append(char(plan.characters + 2));
    plan.bytes.append(char(StaticFixedByte));
    for (QChar c : text)
        plan.bytes.append(char(displayByte(c)));
    return plan;
}
