#include "platform/internal/dialogs/SaveDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <climits>
#include <unistd.h>

#include "platform/internal/desktop/AlertBox.h"
#include "platform/internal/dialogs/NameOnlyIcons.h"

namespace BPrivate {

SaveDialog::SaveDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QStringList& extensions)
    : QFileDialog(parent, title), fFilters(filters), fExtensions(extensions)
{
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::DontConfirmOverwrite, true);  // asked here, see accept
  setIconProvider(NameOnlyIconProvider::Shared());
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setNameFilters(filters);
  // Qt greys out Save, whenever it updates the button, for a name longer
  // than the folder allows; the filter gives it back (see accept).
  if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
    if (QPushButton* save = buttons->button(QDialogButtonBox::Save))
      save->installEventFilter(this);
  }
}

bool SaveDialog::NameTooLong(const QString& path)
{
  const QFileInfo info(path);
  const long limit = pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
  return QFile::encodeName(info.fileName()).size() > (limit > 0 ? limit : NAME_MAX);
}

// The name field's text as a path: relative to the shown folder unless it
// starts at the root.
QString SaveDialog::_TypedPath() const
{
  const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name == nullptr || name->text().isEmpty())
    return QString();
  const QString text = name->text();
  return text.startsWith(QLatin1Char('/')) ? text : directory().absoluteFilePath(text);
}

bool SaveDialog::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::EnabledChange) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && !button->isEnabled()) {
      const QString typed = _TypedPath();
      if (!typed.isEmpty() && NameTooLong(typed))
        button->setEnabled(true);
    }
  }
  return QFileDialog::eventFilter(watched, event);
}

QString SaveDialog::Settled(const QString& path, const QString& extension)
{
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (extension.isEmpty() || path.size() == nameStart || dot > nameStart)
    return path;
  return path + QLatin1Char('.') + extension;
}

// The name field is given the settled name before Qt's own Save runs, so
// that the user sees the name that is asked about, and keeps it after "No".
// A name that is a folder is left to Qt: Save opens it. Whether a file
// exists is told by its status alone; nothing is opened.
void SaveDialog::accept()
{
  if (fQuestion)
    return;  // Enter pressed again while the question is open
  const QStringList chosen = selectedFiles();
  auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (chosen.isEmpty() || name == nullptr || QFileInfo(chosen.first()).isDir()) {
    QFileDialog::accept();
    return;
  }
  QString settled = chosen.first();
  const auto filter = fFilters.indexOf(selectedNameFilter());
  if (filter >= 0 && filter < fExtensions.size()) {
    settled = Settled(chosen.first(), fExtensions.at(filter));
    if (settled != chosen.first()) {
      const QFileInfo info(settled);
      name->setText(info.absolutePath() == directory().absolutePath() ? info.fileName() : settled);
    }
  }
  // Qt's own Save would do nothing at all for such a name; it goes to the
  // caller, whose write fails with the system's reason.
  if (NameTooLong(settled)) {
    QDialog::accept();
    return;
  }
  const QFileInfo target(settled);
  if (target.exists() || target.isSymLink()) {
    _AskBeforeReplacing(settled);
    return;
  }
  QFileDialog::accept();
}

// Qt's own words for the question and its buttons, so that its translations
// apply, as to the rest of the dialog.
void SaveDialog::_AskBeforeReplacing(const QString& path)
{
  const QString text =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
          .arg(QFileInfo(path).fileName());
  auto* box = new AlertBox(QMessageBox::Question, windowTitle(), text);
  box->setObjectName(QStringLiteral("BAlert"));
  box->setTextFormat(Qt::PlainText);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  auto* window = new AlertWindow(this, box);
  window->setWindowModality(Qt::WindowModal);
  fQuestion = box;
  QObject::connect(box, &QDialog::finished, this, [this, box] {
    const bool replace = box->clickedButton() == box->button(QMessageBox::Yes);
    fQuestion = nullptr;
    if (replace) {
      QFileDialog::accept();
      return;
    }
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setFocus();
      name->selectAll();
    }
  });
  window->open();
  // Return answers "No" too: the focused button is the one Return presses.
  box->button(QMessageBox::No)->setFocus();
}

}  // namespace BPrivate
