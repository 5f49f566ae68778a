#include "platform/internal/dialogs/SaveDialog.h"

#include <QFileInfo>
#include <QLineEdit>

#include "platform/internal/dialogs/NameOnlyIcons.h"

namespace BPrivate {

SaveDialog::SaveDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QStringList& extensions)
    : QFileDialog(parent, title), fFilters(filters), fExtensions(extensions)
{
  setOption(QFileDialog::DontUseNativeDialog, true);
  setIconProvider(NameOnlyIconProvider::Shared());
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilters(filters);
}

QString SaveDialog::Settled(const QString& path, const QString& extension)
{
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (extension.isEmpty() || path.size() == nameStart || dot > nameStart)
    return path;
  return path + QLatin1Char('.') + extension;
}

// The name field is given the settled name before Qt's own Save runs, which
// then asks before replacing it, and which the user sees if they answer
// "No". A name that is a folder is left alone: Save opens it.
void SaveDialog::accept()
{
  const QStringList chosen = selectedFiles();
  const auto filter = fFilters.indexOf(selectedNameFilter());
  auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!chosen.isEmpty() && filter >= 0 && filter < fExtensions.size() && name != nullptr &&
      !QFileInfo(chosen.first()).isDir()) {
    const QString settled = Settled(chosen.first(), fExtensions.at(filter));
    if (settled != chosen.first()) {
      const QFileInfo info(settled);
      name->setText(info.absolutePath() == directory().absolutePath() ? info.fileName() : settled);
    }
  }
  QFileDialog::accept();
}

}  // namespace BPrivate
