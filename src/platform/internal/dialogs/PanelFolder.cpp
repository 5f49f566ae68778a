#include "platform/internal/dialogs/PanelFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BPrivate {

namespace {

const QString kFolderKey = QStringLiteral("SavePanel/Folder");

// Far more than a folder's name needs; a larger file is someone else's.
constexpr off_t kMaxSettingsSize = 64 * 1024;

bool IsFolder(const QString& path)
{
  return !path.isEmpty() && QFileInfo(path).isDir();
}

// The whole file, or nothing (false) if it cannot be read. Opened without
// blocking, in case the name is a FIFO by now.
bool ReadSmallFile(const std::string& path, QByteArray* bytes)
{
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat status;
  bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxSettingsSize;
  char buffer[4096];
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    bytes->append(buffer, got);
    ok = bytes->size() <= kMaxSettingsSize;
  }
  close(fd);
  return ok;
}

// Text as QSettings writes it: UTF-8 without control characters, each line
// blank, a comment, a [group] or a key=value, with our [SavePanel] group.
bool LooksLikeOurSettings(const QByteArray& bytes)
{
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(bytes);
  if (decode.hasError())
    return false;
  bool ourGroup = false;
  bool anything = false;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    for (const QChar c : raw) {
      if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
        return false;
    }
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
      continue;
    anything = true;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      ourGroup = ourGroup || line == QLatin1String("[SavePanel]");
      continue;
    }
    if (line.indexOf(QLatin1Char('=')) <= 0)
      return false;
  }
  return !anything || ourGroup;
}

// The settings file if it is ours; otherwise stderr says, once in a run,
// that the folder will not be kept, and the file is left alone.
bool UsableSettingsFile(const std::string& path)
{
  if (IsOwnSettingsFile(path))
    return true;
  static std::atomic<bool> sSaid{false};
  if (!sSaid.exchange(true))
    std::fprintf(stderr,
                 "tarvex: %s is not a Tarvex settings file or cannot be read; it is left as it "
                 "is, and the save panel's folder will not be kept\n",
                 path.c_str());
  return false;
}

}  // namespace

bool IsOwnSettingsFile(const std::string& path)
{
  struct stat status;
  if (stat(path.c_str(), &status) != 0)
    return errno == ENOENT;
  QByteArray bytes;
  return ReadSmallFile(path, &bytes) && LooksLikeOurSettings(bytes);
}

// The application's name ("tarvex") names both the folder and the file.
std::string SettingsFilePath()
{
  const QString name = QCoreApplication::applicationName();
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(config).filePath(name + QLatin1Char('/') + name + QStringLiteral(".conf"))
      .toStdString();
}

// Qt reads the Pictures folder from $XDG_CONFIG_HOME/user-dirs.dirs, as the
// desktops write it, and falls back to ~/Pictures; it need not exist.
std::string PanelStartFolder()
{
  const std::string path = SettingsFilePath();
  if (UsableSettingsFile(path)) {
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    const QString kept = settings.value(kFolderKey).toString();
    if (IsFolder(kept))
      return kept.toStdString();
  }
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (IsFolder(pictures))
    return pictures.toStdString();
  return QDir::homePath().toStdString();
}

void KeepPanelFolder(const std::string& folder)
{
  const std::string path = SettingsFilePath();
  if (!UsableSettingsFile(path))
    return;
  QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
  settings.setValue(kFolderKey, QString::fromStdString(folder));
  settings.sync();
}

}  // namespace BPrivate
