#include "platform/internal/files/WholeFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace BPrivate {

namespace {

// Symbolic links followed before the name counts as a loop, as the kernel's
// own limit (ELOOP after 40).
constexpr int kMaxLinks = 40;
// Temporary names tried before giving up: each is random, so a clash is rare.
constexpr int kMaxTemporaryNames = 100;

WholeFileWriteFunction sWrite = ::write;

std::string Reason(int error)
{
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

std::string FolderOf(const std::string& path)
{
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The name a write to path lands on: path with its symbolic links followed,
// one after the other, to a name that is no link (or does not exist yet).
// 0 or the errno that stops it.
int FinalTarget(const std::string& path, std::string* target)
{
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; links++) {
    struct stat status;
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      *target = current;
      return 0;
    }
    char buffer[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), buffer, sizeof buffer);
    if (length < 0)
      return errno;
    if (static_cast<size_t>(length) >= sizeof buffer)
      return ENAMETOOLONG;
    const std::string link(buffer, static_cast<size_t>(length));
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return ELOOP;
}

// Opens a new file of a random short name in folder: ".tarvex-" and six
// characters, whatever the length of the target's own name, so that a
// target of the longest name a folder allows (255 bytes) can be replaced.
int OpenTemporary(const std::string& folder, std::string* name)
{
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand random(seed());
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < kMaxTemporaryNames; attempt++) {
    std::string candidate = folder + "/.tarvex-";
    for (int i = 0; i < 6; i++)
      candidate += kLetters[pick(random)];
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      *name = candidate;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

int WriteAll(int fd, const void* bytes, size_t size)
{
  const auto* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = sWrite(fd, next, size);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    if (written == 0)
      return EIO;
    next += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

// The rename is on the disk once the folder is: a crash right after the
// save then finds the new file, not the old one. A folder that cannot be
// flushed changes nothing about the file itself, so that is not an error.
void FlushFolder(const std::string& folder)
{
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  fsync(fd);
  close(fd);
}

}  // namespace

void SetWholeFileWriteForTesting(WholeFileWriteFunction function)
{
  sWrite = function != nullptr ? function : ::write;
}

status_t WriteWholeFile(const std::string& path, const void* bytes, size_t size,
                        std::string* error)
{
  auto fail = [error](int code) {
    if (error != nullptr)
      *error = Reason(code);
    return B_ERROR;
  };

  std::string target;
  if (const int code = FinalTarget(path, &target); code != 0)
    return fail(code);
  struct stat old;
  bool replacing = false;
  if (lstat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode))
      return B_NOT_A_REGULAR_FILE;
    replacing = true;
  } else if (errno != ENOENT) {
    return fail(errno);
  }

  const std::string folder = FolderOf(target);
  std::string temporary;
  const int fd = OpenTemporary(folder, &temporary);
  if (fd < 0)
    return fail(errno);

  int code = WriteAll(fd, bytes, size);
  if (code == 0 && replacing) {
    if (fchmod(fd, old.st_mode & 07777) != 0)
      code = errno;
    // Root replacing someone's file leaves it theirs; anyone else cannot
    // give a file away, and keeps it as the owner of the new one.
    else if (old.st_uid != geteuid() && fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
      code = errno;
  }
  if (code == 0 && fsync(fd) != 0)
    code = errno;
  if (close(fd) != 0 && code == 0)
    code = errno;
  if (code == 0 && rename(temporary.c_str(), target.c_str()) != 0)
    code = errno;
  if (code != 0) {
    unlink(temporary.c_str());
    return fail(code);
  }
  FlushFolder(folder);
  return B_OK;
}

}  // namespace BPrivate
