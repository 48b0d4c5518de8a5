#pragma once

// Shared by the fuzz targets: a property check that stops the run with a message (libFuzzer
// keeps the input as a crash; the replay test fails), and a reader that takes typed values
// off the front of the fuzzer's bytes.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size))
    {}

    bool atEnd() const { return m_at >= m_bytes.size(); }
    std::uint8_t byte() { return atEnd() ? 0 : static_cast<std::uint8_t>(m_bytes.at(m_at++)); }
    int number(int bound) { return bound <= 0 ? 0 : (byte() << 8 | byte()) % bound; }
    // Up to `most` bytes, the count taken from the input.
    QByteArray bytes(int most)
    {
        const int n = number(most + 1);
        const QByteArray out = m_bytes.mid(m_at, n);
        m_at += out.size();
        return out;
    }
    QByteArray rest()
    {
        const QByteArray out = m_bytes.mid(m_at);
        m_at = m_bytes.size();
        return out;
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// A line of text without line breaks, as one line of a file can hold it.
inline QString oneLine(const QByteArray& bytes)
{
    QString s = QString::fromLatin1(bytes);
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}
