#include "platform/internal/dialogs/PanelFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace BPrivate {

namespace {

const QString kFolderKey = QStringLiteral("SavePanel/Folder");

bool IsFolder(const QString& path)
{
  return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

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
  QSettings settings(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
  const QString kept = settings.value(kFolderKey).toString();
  if (IsFolder(kept))
    return kept.toStdString();
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (IsFolder(pictures))
    return pictures.toStdString();
  return QDir::homePath().toStdString();
}

void KeepPanelFolder(const std::string& folder)
{
  QSettings settings(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
  settings.setValue(kFolderKey, QString::fromStdString(folder));
  settings.sync();
}

}  // namespace BPrivate
