// A second trainer for tst_resultsfile: appends results lines through
// AppendLineToFile, one round at a time, as the test asks.
//
//   appendlines TEXT COUNT          appends COUNT lines: TEXT with the line's
//                                   number in place of %1 (the first is 0)
//   appendlines TEXT COUNT LIMIT    the same under a file-size limit of LIMIT
//                                   bytes, stopping at the first line that fails
//
// Each line read from standard input is the path of a file for one round. The
// program appends its lines to it and answers with the number of lines that
// AppendLineToFile reported as written. It ends when standard input does.
#include "resultsfile.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: appendlines TEXT COUNT [LIMIT]\n");
        return 2;
    }
    const QString text = QString::fromUtf8(argv[1]);
    const int count = std::atoi(argv[2]);
    const bool limited = argc == 4;
    if (limited) {
        // As the program does at start, so that the limit fails a write
        // instead of ending the process.
        KeepRunningPastFileSizeLimit();
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        limit.rlim_cur = rlim_t(std::strtoull(argv[3], nullptr, 10));
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
    }

    char path[4096];
    while (std::fgets(path, sizeof path, stdin)) {
        path[std::strcspn(path, "\n")] = '\0';
        const QString file = QString::fromUtf8(path);
        int written = 0;
        QString reason;
        for (int n = 0; n < count; ++n) {
            if (AppendLineToFile(file, text.arg(n, 4, 10, QLatin1Char('0')), &reason))
                ++written;
            else if (limited)
                break;
        }
        // Standard output is a pipe, which no file-size limit applies to.
        std::printf("%d\n", written);
        std::fflush(stdout);
    }
    return 0;
}
