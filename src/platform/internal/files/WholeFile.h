// Writing a file whole or not at all. The bytes go to a temporary file of a
// short name in the target's folder (".tarvex-XXXXXX.part", locked with
// flock while it is written); every write, the flush to the disk and the
// close are checked before that file is renamed over the target, and any
// failure removes it and leaves the target as it was. A save first removes
// the temporaries a killed process left in the folder. What the bytes are,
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
// B_CANCELED: the application is ending (AbandonWholeFileWrites) and the
// temporary is gone, the target as it was.
status_t WriteWholeFile(const std::string& path, const void* bytes, size_t size,
                        std::string* error);

// Removes from folder the temporaries a killed save left: the regular files
// of this user named ".tarvex-*.part" that no process holds locked. Nothing
// else is touched: no link, no other user's file, no other name. Returns how
// many it removed. WriteWholeFile calls it for the target's folder.
int RemoveStaleTemporaries(const std::string& folder);

// From the application's end on: a save that has not renamed its temporary
// yet removes it and gives B_CANCELED. Any thread; cannot be undone.
void AbandonWholeFileWrites();

// The write(2) the function calls; tests put a failing one in its place
// where they cannot fill a real file system.
using WholeFileWriteFunction = ssize_t (*)(int fd, const void* bytes, size_t size);
void SetWholeFileWriteForTesting(WholeFileWriteFunction function);

}  // namespace BPrivate
