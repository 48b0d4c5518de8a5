#pragma once

#include <QtGlobal>

#include <limits>

// How the simulated chain answers: promptly, late, now and then not at all, never, or at
// the pace of a real 9600 baud line.
struct AnswerOptions
{
    bool silent = false;
    int delayMs = 0;
    int dropEvery = 0; // drop every Nth answer; 0 drops none
    bool throttle = false;
};

// Decides, for each byte the chain answers, whether the answer goes out and when.
class AnswerPolicy
{
public:
    explicit AnswerPolicy(const AnswerOptions& o) : m_o(o) {}

    struct Decision
    {
        bool send = false;
        qint64 dueUs = 0; // when to write the answer, in microseconds on the caller's clock
    };
    // A byte to be answered arrived at nowUs.
    Decision decide(qint64 nowUs);

    // 10 bits (start, 8 data, stop) at 9600 baud.
    static constexpr qint64 ByteUs = 10'000'000 / 9600;

private:
    AnswerOptions m_o;
    qint64 m_count = 0;
    // When the line last finished a byte in and a byte out; long ago at start.
    qint64 m_rxDoneUs = std::numeric_limits<qint64>::min() / 2;
    qint64 m_txDoneUs = std::numeric_limits<qint64>::min() / 2;
};
