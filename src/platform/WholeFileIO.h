// Reading and writing a document file in one piece. Reading never blocks on
// a name that is no regular file (a FIFO, a device) and never reads more
// than the caller's limit; writing goes through a temporary file renamed over
// the target only once it is whole (ViewExport.h says the same of charts).
// What the bytes mean, and what the user is told, is the caller's.
#pragma once

#include <cstddef>
#include <string>

#include "platform/SupportDefs.h"

// The file is larger than the reader's limit.
constexpr status_t B_FILE_TOO_LARGE = -5;

// B_OK with bytes the whole file; B_NOT_A_REGULAR_FILE for a folder, FIFO,
// device or socket (found by its status, never opened); B_FILE_TOO_LARGE
// when it holds more than limit bytes; B_ERROR with error the system's
// reason ("No such file or directory"). bytes is left alone unless B_OK.
status_t ReadWholeFile(const std::string& path, size_t limit, std::string* bytes,
                       std::string* error);

// B_OK, B_NOT_A_REGULAR_FILE (nothing written) or B_ERROR with error set;
// the old file stays as it was unless B_OK.
status_t WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error);
