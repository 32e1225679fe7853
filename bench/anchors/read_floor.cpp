// The floor under any reader of a test file: the file read with read(2) into one
// buffer and its line feeds counted with memchr, nothing decoded, nothing kept.
//
//   quorbel_read_floor FILE   prints cpu_ms=<best processor time of several runs> bytes=<size>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double processMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The line feeds of the file, or -1 when it cannot be read.
long long countLines(const char *path, long long &size)
{
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0) {
        close(fd);
        return -1;
    }
    // The buffer is made for each run, as a reader makes one for each file.
    std::vector<char> buffer(std::size_t(info.st_size) + 1);
    size = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer.data() + size, buffer.size() - std::size_t(size));
        if (got < 0) {
            close(fd);
            return -1;
        }
        if (got == 0 || std::size_t(size + got) == buffer.size())
            break;
        size += got;
    }
    close(fd);
    long long lines = 0;
    const char *at = buffer.data();
    const char *const end = buffer.data() + size;
    while (at < end) {
        const void *found = std::memchr(at, '\n', std::size_t(end - at));
        if (!found)
            break;
        ++lines;
        at = static_cast<const char *>(found) + 1;
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorbel_read_floor FILE\n");
        return 2;
    }
    double best = 1e18;
    long long size = 0;
    for (int run = 0; run < 7; ++run) {
        const double start = processMs();
        if (countLines(argv[1], size) < 0) {
            std::perror(argv[1]);
            return 1;
        }
        best = std::min(best, processMs() - start);
    }
    std::printf("cpu_ms=%.2f bytes=%lld\n", best, size);
    return 0;
}
