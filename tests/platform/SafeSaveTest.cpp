// Saving a view over what is already there: a full file system leaves the old
// file byte for byte and no temporary file, with the system's reason; a
// FIFO, a device or a folder is never replaced (and a FIFO never opened);
// a link replaces its target; the longest name a folder allows works; a
// save removes the temporaries a killed save left, and nothing else.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/View.h"
#include "platform/ViewExport.h"
#include "platform/internal/files/WholeFile.h"

using namespace BPrivate;

namespace {

enum class Format { Png, Svg };

QByteArray Read(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList Entries(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name);
}

// A small view with a line and a text, written in format to path.
status_t Save(Format format, const QString& path, std::string* error)
{
  BView view(BRect(0, 0, 99, 49), "small", B_FOLLOW_NONE, 0);
  view.SetViewColor({216, 216, 216, 255});
  auto draw = [&view] {
    view.SetHighColor({0, 0, 0, 255});
    view.StrokeLine(BPoint(10, 10), BPoint(90, 40));
    view.MovePenTo(BPoint(10, 40));
    view.DrawString("Kt");
  };
  const QByteArray name = path.toUtf8();
  if (format == Format::Png) {
    draw();
    return WriteViewPng(&view, name.constData(), error);
  }
  BVectorCapture capture(&view);
  draw();
  return capture.WriteSvg(name.constData(), error);
}

const char* Named(Format format)
{
  return format == Format::Png ? "PNG" : "SVG";
}

ssize_t NoSpaceLeft(int, const void*, size_t)
{
  errno = ENOSPC;
  return -1;
}

// A folder on a file system with no space left: a small tmpfs filled up
// where the test may mount one (as root), otherwise a folder whose writes
// fail as a full disk's do. The old file is written before it fills.
class FullFolder {
public:
  explicit FullFolder(const QString& path) : fPath(path)
  {
    QDir().mkpath(path);
    fMounted = mount("tmpfs", path.toUtf8().constData(), "tmpfs", 0, "size=256k") == 0;
  }
  ~FullFolder()
  {
    SetWholeFileWriteForTesting(nullptr);
    if (fMounted)
      umount2(fPath.toUtf8().constData(), MNT_DETACH);
  }

  void Fill()
  {
    if (!fMounted) {
      SetWholeFileWriteForTesting(NoSpaceLeft);
      return;
    }
    QFile filler(fPath + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }

  bool Mounted() const { return fMounted; }
  QString Path() const { return fPath; }

private:
  QString fPath;
  bool fMounted = false;
};

struct FullRow {
  Format format;
  bool replacing;
};

TEST(SafeSave, AFullFileSystemKeepsTheOldFileAndSaysWhy)
{
  const FullRow rows[] = {
      {Format::Png, false},
      {Format::Png, true},
      {Format::Svg, false},
      {Format::Svg, true},
  };
  for (const FullRow& row : rows) {
    SCOPED_TRACE(std::string(Named(row.format)) + (row.replacing ? ", replacing" : ", new"));
    QTemporaryDir base;
    FullFolder folder(base.filePath("full"));
    SCOPED_TRACE(folder.Mounted() ? "on a full tmpfs" : "with writes failing as on a full disk");
    const QString path = folder.Path() + (row.format == Format::Png ? "/old.png" : "/old.svg");
    const QByteArray old("the old chart, which must stay");
    if (row.replacing) {
      ASSERT_TRUE(WriteFile(path, old));
    }
    folder.Fill();
    const QStringList before = Entries(folder.Path());

    std::string error;
    EXPECT_EQ(Save(row.format, path, &error), B_ERROR);
    EXPECT_EQ(error, std::strerror(ENOSPC));
    EXPECT_EQ(Entries(folder.Path()), before)
        << "no temporary file stays: " << Entries(folder.Path()).join(' ').toStdString();
    if (row.replacing) {
      EXPECT_EQ(Read(path), old);
    } else {
      EXPECT_FALSE(QFileInfo::exists(path));
    }
  }
}

struct SpecialRow {
  const char* name;
  std::function<bool(const QString& path)> make;
  bool needsRoot = false;
};

// What is at the name afterwards, as lstat/stat tell it.
struct Kind {
  bool link;
  mode_t type;
  bool operator==(const Kind&) const = default;
};

Kind KindOf(const QString& path)
{
  struct stat own, target;
  const QByteArray name = path.toUtf8();
  if (lstat(name.constData(), &own) != 0)
    return {false, 0};
  const bool link = S_ISLNK(own.st_mode);
  if (stat(name.constData(), &target) != 0)
    return {link, 0};
  return {link, static_cast<mode_t>(target.st_mode & S_IFMT)};
}

TEST(SafeSave, OnlyARegularFileIsReplaced)
{
  const SpecialRow rows[] = {
      {"a FIFO", [](const QString& p) { return mkfifo(p.toUtf8().constData(), 0644) == 0; }},
      {"a link to a FIFO",
       [](const QString& p) {
         return mkfifo((p + ".fifo").toUtf8().constData(), 0644) == 0 &&
                symlink((p + ".fifo").toUtf8().constData(), p.toUtf8().constData()) == 0;
       }},
      // A device of the folder's own, the null device's twin, so that a
      // fault replaces no device the system uses; only root may make one.
      {"a link to a device",
       [](const QString& p) {
         return mknod((p + ".null").toUtf8().constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                symlink((p + ".null").toUtf8().constData(), p.toUtf8().constData()) == 0;
       },
       true},
      {"a folder", [](const QString& p) { return QDir().mkdir(p); }},
  };
  for (Format format : {Format::Png, Format::Svg}) {
    for (const SpecialRow& row : rows) {
      SCOPED_TRACE(std::string(Named(format)) + " over " + row.name);
      QTemporaryDir folder;
      const QString path = folder.filePath("chart");
      if (row.needsRoot && geteuid() != 0)
        continue;
      ASSERT_TRUE(row.make(path));
      const Kind before = KindOf(path);
      const QStringList entries = Entries(folder.path());
      std::string error = "untouched";
      EXPECT_EQ(Save(format, path, &error), B_NOT_A_REGULAR_FILE);
      EXPECT_EQ(error, "untouched");
      EXPECT_EQ(KindOf(path), before);
      EXPECT_EQ(Entries(folder.path()), entries);
    }
  }
}

TEST(SafeSave, ALinkReplacesItsTargetAndAReplacedFileKeepsItsMode)
{
  QTemporaryDir folder;
  const QString target = folder.filePath("target.png");
  ASSERT_TRUE(WriteFile(target, "old"));
  ASSERT_EQ(chmod(target.toUtf8().constData(), 0640), 0);
  ASSERT_TRUE(QFile::link("target.png", folder.filePath("link.png")));

  std::string error;
  ASSERT_EQ(Save(Format::Png, folder.filePath("link.png"), &error), B_OK) << error;
  EXPECT_TRUE(Read(target).startsWith("\x89PNG"));
  EXPECT_TRUE(QFileInfo(folder.filePath("link.png")).isSymLink());
  struct stat status;
  ASSERT_EQ(stat(target.toUtf8().constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(folder.path()), (QStringList{"link.png", "target.png"}));
}

TEST(SafeSave, TheLongestNameIsWrittenNewAndReplaced)
{
  QTemporaryDir folder;
  for (Format format : {Format::Png, Format::Svg}) {
    SCOPED_TRACE(Named(format));
    const QString extension = format == Format::Png ? ".png" : ".svg";
    const QString name = QString(255 - extension.size(), QLatin1Char('n')) + extension;
    ASSERT_EQ(name.toUtf8().size(), 255);
    const QString path = folder.filePath(name);
    std::string error;
    EXPECT_EQ(Save(format, path, &error), B_OK) << "new: " << error;
    const QByteArray first = Read(path);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(WriteFile(path, "old"));
    EXPECT_EQ(Save(format, path, &error), B_OK) << "replacing: " << error;
    EXPECT_EQ(Read(path), first);
  }
  EXPECT_EQ(Entries(folder.path()).size(), 2) << Entries(folder.path()).join(' ').toStdString();
}

// What a folder may hold beside a save's own temporaries: each entry, made
// as it says, and whether the next save into the folder may remove it.
enum class Entry { kFile, kLockedFile, kOtherUsersFile, kLink, kFolder, kFifo };

struct StaleRow {
  const char* name;
  Entry entry;
  bool removed;
};

TEST(SafeSave, ASaveRemovesTheUnlockedTemporariesOfAKilledSaveAndNothingElse)
{
  const StaleRow rows[] = {
      {".tarvex-a1b2c3.part", Entry::kFile, true},  // a killed save's
      {".tarvex-zz.part", Entry::kFile, true},
      {".tarvex-d4e5f6.part", Entry::kLockedFile, false},  // a save still writing
      {".tarvex-other0.part", Entry::kOtherUsersFile, false},
      {".tarvex-link01.part", Entry::kLink, false},
      {".tarvex-dir000.part", Entry::kFolder, false},
      {".tarvex-fifo00.part", Entry::kFifo, false},
      {".tarvex-g7h8i9", Entry::kFile, false},  // not a temporary's name
      {"tarvex-j0k1l2.part", Entry::kFile, false},
      {".tarvex-m3n4o5.part.png", Entry::kFile, false},
      {".tarvex-.part", Entry::kFile, false},
      {"link-target", Entry::kFile, false},
  };
  QTemporaryDir folder;
  int lockedFd = -1;
  QStringList kept;
  for (const StaleRow& row : rows) {
    const QString path = folder.filePath(QString::fromUtf8(row.name));
    const QByteArray name = path.toUtf8();
    switch (row.entry) {
      case Entry::kFile:
      case Entry::kOtherUsersFile:
        ASSERT_TRUE(WriteFile(path, row.name));
        break;
      case Entry::kLockedFile:
        ASSERT_TRUE(WriteFile(path, row.name));
        lockedFd = open(name.constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(lockedFd, 0);
        ASSERT_EQ(flock(lockedFd, LOCK_EX), 0);
        break;
      case Entry::kLink:
        ASSERT_EQ(symlink("link-target", name.constData()), 0);
        break;
      case Entry::kFolder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
      case Entry::kFifo:
        ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
        break;
    }
    // Another user's file can be made only by root; anyone else skips it.
    const bool otherUser = row.entry == Entry::kOtherUsersFile;
    if (otherUser && (geteuid() != 0 || chown(name.constData(), 65534, 65534) != 0)) {
      EXPECT_TRUE(QFile::remove(path));
      continue;
    }
    if (!row.removed)
      kept << QString::fromUtf8(row.name);
  }

  std::string error;
  ASSERT_EQ(Save(Format::Png, folder.filePath("chart.png"), &error), B_OK) << error;
  kept << QStringLiteral("chart.png");
  kept.sort();
  EXPECT_EQ(Entries(folder.path()), kept);
  for (const StaleRow& row : rows) {
    if (!row.removed && (row.entry == Entry::kFile || row.entry == Entry::kLockedFile)) {
      EXPECT_EQ(Read(folder.filePath(QString::fromUtf8(row.name))), QByteArray(row.name));
    }
  }

  // Once its writer is gone (its lock with it), the locked one goes too.
  close(lockedFd);
  ASSERT_EQ(Save(Format::Svg, folder.filePath("chart.svg"), &error), B_OK) << error;
  EXPECT_FALSE(Entries(folder.path()).contains(QStringLiteral(".tarvex-d4e5f6.part")));
}

}  // namespace
