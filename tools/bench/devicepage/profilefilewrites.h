#pragma once

// Whole-file writes of profile files, counted with inotify on their folders:
// the store saves a whole file by renaming a finished temporary file over it
// (IN_MOVED_TO); a direct write shows as IN_CLOSE_WRITE.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace benchprofile {

// The writes of files named fileName seen on the inotify descriptor fd
// (non-blocking) since the last call.
inline int takeProfileWrites(int fd, const char *fileName)
{
    int writes = 0;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            if (event->len && std::strcmp(event->name, fileName) == 0
                && (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)))
                ++writes;
            p += sizeof(inotify_event) + event->len;
        }
    }
    return writes;
}

} // namespace benchprofile
