// Writing a file whole or not at all. The bytes go to a temporary file of a
// short name in the target's folder; every write, the flush to the disk and
// the close are checked before that file is renamed over the target, and any
// failure removes it and leaves the target as it was. What the bytes are,
// and what the user is told, is the caller's. Kit-internal (BPrivate).
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

#include "platform/SupportDefs.h"

namespace BPrivate {

// path may be a symbolic link: its final target is written, as a program
// writing to the name would. Only a regular file is replaced; a folder, a
// FIFO, a device or a socket gives B_NOT_A_REGULAR_FILE, found by its status
// alone (a FIFO is never opened: opening one blocks), and nothing changes.
// A replaced file keeps its permissions; a new one gets 0666 less the umask.
// On B_ERROR, error holds the system's reason ("No space left on device").
status_t WriteWholeFile(const std::string& path, const void* bytes, size_t size,
                        std::string* error);

// The write(2) the function calls; tests put a failing one in its place
// where they cannot fill a real file system.
using WholeFileWriteFunction = ssize_t (*)(int fd, const void* bytes, size_t size);
void SetWholeFileWriteForTesting(WholeFileWriteFunction function);

}  // namespace BPrivate
