#include "platform/WholeFileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal/files/WholeFile.h"

namespace {

std::string Reason(int error)
{
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace

status_t ReadWholeFile(const std::string& path, size_t limit, std::string* bytes,
                       std::string* error)
{
  auto fail = [error](int code) {
    if (error != nullptr)
      *error = Reason(code);
    return B_ERROR;
  };
  struct stat status;
  if (stat(path.c_str(), &status) != 0)
    return fail(errno);
  if (!S_ISREG(status.st_mode))
    return B_NOT_A_REGULAR_FILE;
  // O_NONBLOCK: should the name have become a FIFO since the look above,
  // opening it does not wait for a writer; the status read after opening
  // decides.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return fail(errno);
  struct stat opened;
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(fd);
    return B_NOT_A_REGULAR_FILE;
  }
  std::string read;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR)
        continue;
      const int code = errno;
      close(fd);
      return fail(code);
    }
    if (count == 0)
      break;
    // A file that grows while it is read is measured by what was read.
    if (read.size() + static_cast<size_t>(count) > limit) {
      close(fd);
      return B_FILE_TOO_LARGE;
    }
    read.append(buffer, static_cast<size_t>(count));
  }
  close(fd);
  if (bytes != nullptr)
    *bytes = std::move(read);
  return B_OK;
}

status_t WriteWholeFile(const std::string& path, const std::string& bytes, std::string* error)
{
  return BPrivate::WriteWholeFile(path, bytes.data(), bytes.size(), error);
}
