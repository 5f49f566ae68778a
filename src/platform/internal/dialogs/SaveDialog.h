// The save panel's dialog: Qt's own file dialog, whose Save settles the
// file's extension and then asks, itself, before a name replaces an existing
// file. A name without an extension gets the chosen type's, so "chart" with
// a PNG image chosen is asked about as chart.png, the file that will be
// written. The question is an alert window of the kit's kind (AlertWindow:
// Qt's own question is a message box of fixed size, a top-level window that
// cannot follow a Wayland compositor into the maximized state); "No" leaves
// the dialog open on the name, "Yes" closes it with that name. A name longer
// than the folder allows closes it too (Qt would grey out Save, with no
// reason given): the write then fails and the caller's alert says why, as
// for any failed save. Waiting for
// the dialog and writing the file are the panel's and its caller's.
// Kit-internal (BPrivate).
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

namespace BPrivate {

class AlertBox;

class SaveDialog : public QFileDialog {
public:
  // filters[i] ("PNG image (*.png)") offers files of extensions[i] ("png").
  SaveDialog(QWidget* parent, const QString& title, const QStringList& filters,
             const QStringList& extensions);

  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // path with ".extension" added when its own name has no extension: no
  // '.' past its first character (".png" alone is a hidden file's name).
  static QString Settled(const QString& path, const QString& extension);

  // Whether the last part of path is longer, in bytes, than its folder
  // allows for a name (255 on most file systems).
  static bool NameTooLong(const QString& path);

private:
  void _AskBeforeReplacing(const QString& path);
  QString _TypedPath() const;

  QStringList fFilters;
  QStringList fExtensions;
  QPointer<AlertBox> fQuestion;
};

}  // namespace BPrivate
