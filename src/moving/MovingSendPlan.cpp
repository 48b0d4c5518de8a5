/*
 * Turns the lines of a moving-message file into the bytes to send, or into a reason for not
 * sending them. The header yields a length byte and a rate byte; column and text lines then add
 * theirs in file order, while their dots and texts are collected alongside for the screen. The
 * first value that does not fit ends the plan.
 */
#include "moving/MovingSendPlan.h"

#include "editor/DisplayByte.h"
#include "moving/MovingFile.h"
#include "platform/TextIO.h"

static QString number(double value)
{
    return QString::number(value, 'g', 15);
}

MovingSendPlan planMovingSend(const QStringList& fileLines)
{
    using namespace MovingFile;
    MovingSendPlan plan;
    const Parsed file = parse(fileLines, HeaderRule::Send);
    if (!file.hasHeader) {
        plan.outcome = MovingSendPlan::Outcome::NoHeader;
        return plan;
    }
    // Empties bytes so that a refused plan holds no half-built message.
    auto refuse = [&](const QString& why) {
        plan.outcome = MovingSendPlan::Outcome::Unsendable;
        plan.problem = why;
        plan.bytes.clear();
        return plan;
    };

    const double total = headerTotal(file.header);
    // A total of 253 gives 255 and passes; 254 gives 256, which no longer fits one byte.
    const long long length = roundHalfEven(total + 2);
    if (length > 255)
        return refuse(QStringLiteral("Its header line gives a total of %1 bytes; the length byte "
                                     "(the total plus 2) can count at most 253 bytes.")
                          .arg(number(total)));
    const double rate = MovingFile::headerRate(file.header);
    const long long rateByte = roundHalfEven(rate);
    if (rateByte < 0 || rateByte > 255)
        return refuse(QStringLiteral("Its header line gives a scroll rate of %1; the rate byte "
                                     "holds 0 to 255.")
                          .arg(number(rate)));
    plan.rate = int(rateByte);
    plan.bytes.append(char(length));
    plan.bytes.append(char(rateByte));

    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const Line& line = file.lines.at(i);
        if (line.isColumn) {
            if (line.number > 255)
                return refuse(QStringLiteral("Line %1 begins with the number %2; a graphics "
                                             "code is sent as one byte, 128 to 255.")
                                  .arg(i + 2)
                                  .arg(number(line.number)));
            plan.bytes.append(char(int(line.number)));
            plan.columns.append(dotsOfColumnLine(line.text));
        } else {
            for (QChar c : line.text)
                plan.bytes.append(char(displayByte(c)));
            plan.texts.append(line.text);
        }
    }
    return plan;
}
