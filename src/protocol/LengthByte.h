#pragma once

#include <QByteArray>

// The moving-message and static downloads announce their length: after the command byte
// comes a length byte that counts itself and every byte after it. The chain takes exactly
// that many bytes as the message and reads whatever comes next as commands, so a length
// byte that disagrees with what follows garbles the chain.
namespace LengthByte {

// The most bytes one length byte can announce (itself included).
constexpr int MaxAnnounced = 255;

// Whether a download (everything after the command byte, the length byte first) holds
// exactly as many bytes as its length byte announces.
inline bool announcesItsLength(const QByteArray& afterCommand)
{
    return !afterCommand.isEmpty() &&
           static_cast<unsigned char>(afterCommand.at(0)) == afterCommand.size();
}

} // namespace LengthByte
