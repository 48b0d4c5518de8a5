// The barest client of the chain: opens the port, writes the bytes one at a time, reads the
// reply to each, closes the port; `count` times, each time an exchange of its own, as
// lumora-send makes them. No Qt. What lumora-send's own time is measured against.
// Usage: bench_send_bare DEVICE BYTES_FILE COUNT   (the file holds the bytes, all answered)
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 1;
    std::FILE* f = std::fopen(argv[2], "rb");
    if (!f)
        return 1;
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    const int count = std::atoi(argv[3]);
    int unanswered = 0;
    for (int n = 0; n < count; ++n) {
        const int fd = ::open(argv[1], O_RDWR | O_NOCTTY);
        if (fd < 0)
            return 2;
        termios t{};
        tcgetattr(fd, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, B9600);
        cfsetospeed(&t, B9600);
        tcsetattr(fd, TCSANOW, &t);
        for (unsigned char b : bytes) {
            if (::write(fd, &b, 1) != 1)
                return 2;
            pollfd p{fd, POLLIN, 0};
            char reply;
            if (::poll(&p, 1, 500) <= 0 || ::read(fd, &reply, 1) != 1)
                ++unanswered;
        }
        ::close(fd);
    }
    return unanswered == 0 ? 0 : 4;
}
