// The icons and type names of the save panel's file list, told from a file's
// name and status alone. Qt's own provider guesses a type by reading the file
// (its MIME sniffing, or the desktop theme's), and a read can block for good:
// /proc/kmsg as root, a FIFO. Listing and showing files is the dialog's.
// Kit-internal (BPrivate).
#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>

namespace BPrivate {

class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
  // Made in the GUI thread (the icons come from the style); afterwards the
  // dialog's file model also asks from its own thread, which only copies
  // the icons made here.
  NameOnlyIconProvider();

  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

  // The one provider every panel uses; it lives as long as the program,
  // since a closing dialog's file model may still ask it.
  static NameOnlyIconProvider* Shared();

private:
  QIcon fFolder;
  QIcon fFile;
  QIcon fDrive;
  QIcon fFolderLink;
  QIcon fFileLink;
};

}  // namespace BPrivate
