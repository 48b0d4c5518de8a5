#include "send/SendSignals.h"

#include <csignal>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_signal = 0;
volatile std::sig_atomic_t g_sending = 0;

extern "C" void onStopSignal(int number)
{
    // Before the first port is opened nothing can be half sent, and the program may be
    // waiting where no stop is asked for (a file that is a pipe nobody writes): it ends here.
    // (write and _exit are safe in a handler.)
    if (!g_sending) {
        static const char told[] = "lumora-send: stopped before anything was sent\n";
        const ssize_t ignored = ::write(STDERR_FILENO, told, sizeof told - 1);
        (void)ignored;
        ::_exit(3);
    }
    g_signal = number;
    // The next SIGINT or SIGTERM takes its default course, so a program that cannot get
    // back to its loop can still be ended. (sigaction is safe in a handler.)
    struct sigaction dfl
    {
    };
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGINT, &dfl, nullptr);
    sigaction(SIGTERM, &dfl, nullptr);
}

} // namespace

namespace SendSignals {

void install()
{
    struct sigaction sa
    {
    };
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // A reader of the progress that goes away (lumora-send ... 2>&1 | head -1) must not end
    // a download half way: the writes fail instead, and the bytes go on.
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

void beginSending()
{
    g_sending = 1;
}

bool stopRequested()
{
    return g_signal != 0;
}

int signalNumber()
{
    return g_signal;
}

} // namespace SendSignals
