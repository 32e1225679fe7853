// The floor under any reader of a test file: the file read with read(2) into one
// buffer and its line feeds counted with memchr, nothing decoded, nothing kept.
// The buffer is fresh memory on every run, as it is for a reader that reads a test
// once in a process: the allocator would otherwise hand the same, already faulted
// pages back run after run, which no first read ever gets.
//
//   quorbel_read_floor FILE   prints cpu_ms=<best processor time of several runs> bytes=<size>
//
// Built a second time as quorbel_question_floor, it then also makes the list a test
// reader hands out, a question to a line, every field a copy of one text: the floor
// under any reader that returns the questions as the program keeps them, before a
// field is found or a character decoded.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#if defined(QUORBEL_WITH_QUESTIONS)
#include "testfile/testfile.h"
#endif

namespace {

double processMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Huge pages for the whole 2 MiB pages inside a new allocation, as the program's reader asks.
void adviseHugePages(void *start, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<std::uintptr_t>(start) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + size) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)start;
    (void)size;
#endif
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
    // Mapped here rather than taken from malloc, which keeps a freed buffer of this
    // size for the next run. Huge pages are asked for, as the program's reader asks.
    const std::size_t room = std::size_t(info.st_size) + 1;
    void *const mapped = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        close(fd);
        return -1;
    }
    adviseHugePages(mapped, room);
    char *const buffer = static_cast<char *>(mapped);
    size = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer + size, room - std::size_t(size));
        if (got < 0) {
            close(fd);
            munmap(mapped, room);
            return -1;
        }
        if (got == 0 || std::size_t(size + got) == room)
            break;
        size += got;
    }
    close(fd);
    long long lines = 0;
    const char *at = buffer;
    const char *const end = buffer + size;
    while (at < end) {
        const void *found = std::memchr(at, '\n', std::size_t(end - at));
        if (!found)
            break;
        ++lines;
        at = static_cast<const char *>(found) + 1;
    }
    munmap(mapped, room);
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
        const long long lines = countLines(argv[1], size);
        if (lines < 0) {
            std::perror(argv[1]);
            return 1;
        }
#if defined(QUORBEL_WITH_QUESTIONS)
        // Every copy holds the text without counting itself one by one: the text is
        // given all their references at once, as the program's reader gives its blocks.
        QString text(5, u'x');
        QString::DataPointer &shared = text.data_ptr();
        shared.d_ptr()->ref_.fetchAndAddOrdered(int(lines * 4));
        const auto copy = [&] {
            return QString(QString::DataPointer(shared.d_ptr(), shared.data(), shared.size));
        };
        QVector<quorbel::Question> questions;
        questions.reserve(qsizetype(lines));
        adviseHugePages(questions.data(), std::size_t(lines) * sizeof(quorbel::Question));
        for (long long line = 0; line < lines; ++line)
            questions.append(quorbel::Question{copy(), copy(), copy(), copy()});
#endif
        // Dropping the list afterwards is no part of it, as for the program's reader.
        best = std::min(best, processMs() - start);
    }
    std::printf("cpu_ms=%.2f bytes=%lld\n", best, size);
    return 0;
}
