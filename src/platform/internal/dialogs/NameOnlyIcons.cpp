#include "platform/internal/dialogs/NameOnlyIcons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>
#include <sys/stat.h>

namespace BPrivate {

namespace {

// Qt's own words for these types, so that its translations apply.
QString QtWord(const char* word)
{
  return QCoreApplication::translate("QAbstractFileIconProvider", word);
}

QString Comment(const QMimeType& type)
{
  return type.comment().isEmpty() ? type.name() : type.comment();
}

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider()
{
  QStyle* style = QApplication::style();
  fFolder = style->standardIcon(QStyle::SP_DirIcon);
  fFile = style->standardIcon(QStyle::SP_FileIcon);
  fDrive = style->standardIcon(QStyle::SP_DriveHDIcon);
  fFolderLink = style->standardIcon(QStyle::SP_DirLinkIcon);
  fFileLink = style->standardIcon(QStyle::SP_FileLinkIcon);
}

NameOnlyIconProvider* NameOnlyIconProvider::Shared()
{
  static auto* provider = new NameOnlyIconProvider;
  return provider;
}

QIcon NameOnlyIconProvider::icon(IconType type) const
{
  switch (type) {
    case Computer:
    case Drive:
    case Network:
      return fDrive;
    case Desktop:
    case Folder:
      return fFolder;
    case Trashcan:
    case File:
      return fFile;
  }
  return fFile;
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
  if (info.isRoot())
    return fDrive;
  if (info.isDir())
    return info.isSymLink() ? fFolderLink : fFolder;
  return info.isSymLink() ? fFileLink : fFile;
}

// A regular file's type comes from its name's extension (the MIME
// database's globs, which read nothing); a FIFO, device or socket's from its
// status, as stat(2) gives it without opening it.
QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
  if (info.isRoot())
    return QtWord("Drive");
  if (info.isDir())
    return QtWord("Folder");
  QMimeDatabase database;
  if (info.isFile()) {
    const QMimeType type = database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.isDefault() ? QtWord("File") : Comment(type);
  }
  struct stat status;
  if (stat(QFile::encodeName(info.absoluteFilePath()).constData(), &status) == 0) {
    const char* name = S_ISFIFO(status.st_mode)   ? "inode/fifo"
                       : S_ISCHR(status.st_mode)  ? "inode/chardevice"
                       : S_ISBLK(status.st_mode)  ? "inode/blockdevice"
                       : S_ISSOCK(status.st_mode) ? "inode/socket"
                                                  : nullptr;
    if (name != nullptr) {
      const QMimeType type = database.mimeTypeForName(QString::fromLatin1(name));
      if (type.isValid())
        return Comment(type);
    }
  }
  return QtWord("Unknown");
}

}  // namespace BPrivate
