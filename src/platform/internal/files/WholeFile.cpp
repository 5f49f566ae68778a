#include "platform/internal/files/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BPrivate {

namespace {

// Symbolic links followed before the name counts as a loop, as the kernel's
// own limit (ELOOP after 40).
constexpr int kMaxLinks = 40;
// Temporary names tried before giving up: each is random, so a clash is rare.
constexpr int kMaxTemporaryNames = 100;

constexpr std::string_view kTemporaryPrefix = ".tarvex-";
constexpr std::string_view kTemporarySuffix = ".part";

WholeFileWriteFunction sWrite = ::write;

// Set once the application ends; a save then gives up before its rename.
std::mutex sAbandonLock;
std::condition_variable sAbandoned;
bool sAbandon = false;

bool Abandoned()
{
  std::lock_guard lock(sAbandonLock);
  return sAbandon;
}

#ifdef TARVEX_TEST_HOOKS
// Test builds only: with TARVEX_TEST_PAUSE_SAVE set in the environment, the
// first save waits once its temporary exists and holds its bytes, until the
// application ends (or a minute has passed), so that a test can end the
// program by a signal in the middle of a save. The end-to-end save tests
// use it; the program as installed (built without tests) has no such wait.
void PauseForTest()
{
  static std::atomic<bool> sPaused{false};
  if (std::getenv("TARVEX_TEST_PAUSE_SAVE") == nullptr || sPaused.exchange(true))
    return;
  std::unique_lock lock(sAbandonLock);
  sAbandoned.wait_for(lock, std::chrono::minutes(1), [] { return sAbandon; });
}
#else
void PauseForTest() {}
#endif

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

bool SameFile(const struct stat& a, const struct stat& b)
{
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsTemporaryName(std::string_view name)
{
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size()
         && name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

// Opens a new file of a random short name in folder, ".tarvex-", six
// characters and ".part" (a name no user file has, whatever the length of
// the target's own name, so that a target of the longest name a folder
// allows, 255 bytes, can be replaced), and locks it for as long as it is
// open. Another save's clean-up may have removed the file between its
// creation and the lock; the name is then tried afresh.
int OpenTemporary(const std::string& folder, std::string* name)
{
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand random(seed());
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < kMaxTemporaryNames; attempt++) {
    std::string candidate = folder + "/" + std::string(kTemporaryPrefix);
    for (int i = 0; i < 6; i++)
      candidate += kLetters[pick(random)];
    candidate += kTemporarySuffix;
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0)
      return -1;
    struct stat opened, named;
    int locked;
    do
      locked = flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked == 0 && fstat(fd, &opened) == 0 && lstat(candidate.c_str(), &named) == 0
        && SameFile(opened, named)) {
      *name = candidate;
      return fd;
    }
    const int error = errno;
    close(fd);
    if (locked != 0)
      return errno = error, -1;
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

// Each file is looked at through the folder's descriptor and opened without
// following a link (and without blocking, should the name have become a
// FIFO meanwhile); it goes only if it is still, under its name, the regular
// file of this user that was locked here, so that it is no other save's.
int RemoveStaleTemporaries(const std::string& folder)
{
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0)
    return 0;
  DIR* entries = fdopendir(folderFd);
  if (entries == nullptr) {
    close(folderFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = readdir(entries)) {
    if (!IsTemporaryName(entry->d_name))
      continue;
    struct stat named;
    if (fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(named.st_mode) || named.st_uid != geteuid())
      continue;
    const int fd =
        openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      continue;
    struct stat opened, still;
    if (fstat(fd, &opened) == 0 && SameFile(opened, named) && flock(fd, LOCK_EX | LOCK_NB) == 0
        && fstatat(folderFd, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(still, opened) && unlinkat(folderFd, entry->d_name, 0) == 0)
      removed++;
    close(fd);
  }
  closedir(entries);
  return removed;
}

void AbandonWholeFileWrites()
{
  {
    std::lock_guard lock(sAbandonLock);
    sAbandon = true;
  }
  sAbandoned.notify_all();
}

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
  RemoveStaleTemporaries(folder);
  std::string temporary;
  const int fd = OpenTemporary(folder, &temporary);
  if (fd < 0)
    return fail(errno);

  int code = WriteAll(fd, bytes, size);
  PauseForTest();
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
  // Renamed or removed while still open, hence locked, so that no other
  // save's clean-up takes it for a stale one in the meantime. Once fsync has
  // succeeded the bytes are on the disk: the close can fail only on a file
  // system that reports late errors, and then reports them all the same.
  const bool abandoned = code == 0 && Abandoned();
  if (code == 0 && !abandoned && rename(temporary.c_str(), target.c_str()) != 0)
    code = errno;
  if (code != 0 || abandoned)
    unlink(temporary.c_str());
  if (close(fd) != 0 && code == 0 && !abandoned)
    code = errno;
  if (abandoned)
    return B_CANCELED;
  if (code != 0)
    return fail(code);
  FlushFolder(folder);
  return B_OK;
}

}  // namespace BPrivate
