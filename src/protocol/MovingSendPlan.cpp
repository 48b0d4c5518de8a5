/*
 * Turns the lines of a moving-message file into the exact bytes of one download, or into the
 * reason why it can't be sent. The header's rate is checked first, then each content line is
 * turned into bytes and also recorded as dots or text for the screen, and last the byte count is
 * compared with the header's total. Read outcome before bytes, which is empty unless the plan is
 * Ready.
 */
#include "protocol/MovingSendPlan.h"

#include "platform/TextIO.h"
#include "protocol/DisplayByte.h"
#include "protocol/LengthByte.h"
#include "protocol/MovingFile.h"

static QString number(double value)
{
    // The 'g' format shows a whole number without decimals, 300 and not 300.000000.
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
    // Drops what earlier lines have already added, so a refused plan carries no half-built columns
    // or texts.
    auto refuse = [&](const QString& why) {
        plan.outcome = MovingSendPlan::Outcome::Unsendable;
        plan.problem = why;
        plan.bytes.clear();
        plan.columns.clear();
        plan.texts.clear();
        return plan;
    };

    const double total = headerTotal(file.header);
    const double rate = MovingFile::headerRate(file.header);
    const long long rateByte = roundHalfEven(rate);
    if (rateByte < 0 || rateByte > 255)
        return refuse(QStringLiteral("Its header line gives a scroll rate of %1; the rate byte "
                                     "holds 0 to 255.")
                          .arg(number(rate)));
    plan.rate = int(rateByte);

    QByteArray message;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const Line& line = file.lines.at(i);
        if (line.isColumn) {
            if (line.number > 255)
                return refuse(QStringLiteral("Line %1 begins with the number %2; a graphics "
                                             "code is sent as one byte, 128 to 255.")
                                  .arg(i + 2)
                                  .arg(number(line.number)));
            message.append(char(int(line.number)));
            plan.columns.append(dotsOfColumnLine(line.text));
        } else {
            // Lines follow each other with no separator, so line ends do not count towards the
            // total.
            for (QChar c : line.text)
                message.append(char(displayByte(c)));
            plan.texts.append(line.text);
        }
    }

    // The length byte is the header's total plus 2, and the chain takes exactly that many
    // bytes as the message: what the file holds is counted, not trusted to the header, so
    // a header that the three-digit form cut, or one edited by hand, sends nothing.
    const qsizetype held = message.size();
    // The length byte also counts itself and the rate byte, which leaves 253 for the message.
    const int most = LengthByte::MaxAnnounced - 2;
    if (held > most)
        return refuse(QStringLiteral("It holds %1 message bytes (its header line gives a total "
                                     "of %2); one download can announce at most %3.")
                          .arg(held)
                          .arg(number(total))
                          .arg(most));
    if (total != double(held))
        return refuse(QStringLiteral("Its header line gives a total of %1 bytes, but it holds "
                                     "%2 message bytes; the chain would take the wrong bytes "
                                     "as the message.\r\nReload File and Save File write a "
                                     "header that matches.")
                          .arg(number(total))
                          .arg(held));
    // Ten message bytes give a length byte of 12: itself, the rate byte and the ten.
    plan.bytes.append(char(held + 2));
    plan.bytes.append(char(rateByte));
    plan.bytes.append(message);
    Q_ASSERT(LengthByte::announcesItsLength(plan.bytes));
    return plan;
}
