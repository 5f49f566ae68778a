// The save panel's dialog: Qt's own file dialog, whose Save settles the
// file's extension before the dialog checks whether the file exists. A name
// without one gets the chosen type's, so "chart" with a PNG image chosen is
// asked about as chart.png, the file that will be written. Waiting for the
// answer and writing the file are the panel's and its caller's.
// Kit-internal (BPrivate).
#pragma once

#include <QFileDialog>
#include <QStringList>

namespace BPrivate {

class SaveDialog : public QFileDialog {
public:
  // filters[i] ("PNG image (*.png)") offers files of extensions[i] ("png").
  SaveDialog(QWidget* parent, const QString& title, const QStringList& filters,
             const QStringList& extensions);

  void accept() override;

  // path with ".extension" added when its own name has no extension: no
  // '.' past its first character (".png" alone is a hidden file's name).
  static QString Settled(const QString& path, const QString& extension);

private:
  QStringList fFilters;
  QStringList fExtensions;
};

}  // namespace BPrivate
