/*
 * Turns the static text into the bytes of one download: the text is cut to whole rows of the
 * display, refused at its first character above 0xFF, and otherwise written as three leading bytes
 * and one byte per character.
 */
#include "static/StaticSendPlan.h"

#include "editor/DisplayByte.h"
#include "platform/TextIO.h"

#include <algorithm>

int staticShownBoxes(double displayCount, int columns)
{
    // Guards the division below.
    if (columns <= 0)
        return 0;
    const long long count = std::clamp(roundHalfEven(displayCount), 0LL, 128LL);
    // Integer division drops an unfinished row: 50 boxes at 16 columns give 3 * 16 = 48.
    return int(count / columns) * columns;
}

StaticSendPlan planStaticSend(QStringView staticText, double displayCount, int columns)
{
    StaticSendPlan plan;
    const QStringView text = staticText.left(
        std::min<qsizetype>(staticText.size(), staticShownBoxes(displayCount, columns)));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF) {
            plan.sendable = false;
            plan.unsendable = text[i];
            plan.unsendableAt = int(i);
            return plan;
        }
    }
    plan.characters = int(text.size());
    plan.bytes.reserve(3 + text.size());
    plan.bytes.append(char(StaticDownloadCommand));
    // Counts the fixed byte and one more besides the text, so 48 characters give 50; at most 128
    // characters keep it within one byte.
    plan.bytes.append(char(plan.characters + 2));
    plan.bytes.append(char(StaticFixedByte));
    for (QChar c : text)
        plan.bytes.append(char(displayByte(c)));
    return plan;
}
