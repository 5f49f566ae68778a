#include "platform/FilePanel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "platform/Window.h"
#include "platform/internal/dialogs/NameOnlyIcons.h"
#include "platform/internal/dialogs/PanelFolder.h"
#include "platform/internal/dialogs/SaveDialog.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/ModalWait.h"
#include "platform/internal/threads/WindowRegistry.h"
#include "platform/internal/widgets/QtTranslations.h"
#include "platform/internal/widgets/WindowBridge.h"

using namespace BPrivate;

namespace {

// What the panel was answered: the chosen path (empty when cancelled) and
// the index of the chosen filter.
struct panel_answer {
  bool accepted = false;
  std::string path;
  int32 filter = 0;
};
using PanelWait = ModalWait<panel_answer>;

struct panel_request {
  std::string title;
  bool opens = false;
  std::string saveText;
  std::string folder;
  std::vector<std::string> filters;     // "PNG image (*.png)"
  std::vector<std::string> extensions;  // "png"
  std::shared_ptr<WindowBridge> owner;
};

// GUI thread: opens the dialog; when it closes the waiting thread is
// released and the owner window is made active again.
void ShowPanel(const panel_request& request, const std::shared_ptr<PanelWait>& wait)
{
  LoadQtTranslations();
  QWidget* ownerWidget = request.owner ? request.owner->widget.data() : nullptr;
  QStringList filters, extensions;
  for (const std::string& filter : request.filters)
    filters << QString::fromStdString(filter);
  for (const std::string& extension : request.extensions)
    extensions << QString::fromStdString(extension);
  QFileDialog* dialog = nullptr;
  if (request.opens) {
    dialog = new QFileDialog(ownerWidget, QString::fromStdString(request.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setIconProvider(NameOnlyIconProvider::Shared());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(filters);
  } else {
    dialog =
        new SaveDialog(ownerWidget, QString::fromStdString(request.title), filters, extensions);
  }
  dialog->setObjectName(QStringLiteral("BFilePanel"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->setDirectory(QString::fromStdString(request.folder));
  dialog->selectFile(QString::fromStdString(request.saveText));

  QPointer<QWidget> owner(ownerWidget);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, wait, owner, filters](int result) {
    const QStringList chosen = dialog->selectedFiles();
    panel_answer answer;
    answer.accepted = result == QDialog::Accepted && !chosen.isEmpty();
    answer.path = answer.accepted ? chosen.first().toStdString() : std::string();
    const auto filter = static_cast<int32>(filters.indexOf(dialog->selectedNameFilter()));
    answer.filter = filter < 0 ? 0 : filter;
    wait->Give(answer);
    if (owner)
      owner->activateWindow();
  });
  dialog->open();
}

}  // namespace

BFilePanel::BFilePanel(const char* title, file_panel_mode mode)
    : fTitle(title != nullptr ? title : ""), fMode(mode)
{
}

void BFilePanel::AddFilter(const char* label, const char* extension)
{
  fLabels.emplace_back(label != nullptr ? label : "");
  fExtensions.emplace_back(extension != nullptr ? extension : "");
}

void BFilePanel::SetSaveText(const char* name)
{
  fSaveText = name != nullptr ? name : "";
}

status_t BFilePanel::Go(std::string* path, int32* filterIndex)
{
  panel_request request;
  request.title = fTitle;
  request.opens = fMode == B_OPEN_PANEL;
  request.saveText = fSaveText;
  request.extensions = fExtensions;
  for (size_t i = 0; i < fLabels.size(); i++)
    request.filters.push_back(fLabels[i] + " (*." + fExtensions[i] + ")");
  if (BWindow* window = CurrentWindow())
    request.owner = window->_BridgeShared();

  if (GuiQueue::Instance().IsGuiThread())
    return B_ERROR;  // Only window threads may wait for the panel.
  // The settings file is read and written here, in the window's thread, so
  // that the GUI thread never waits for the disk.
  request.folder = PanelStartFolder();
  const std::optional<panel_answer> answer =
      PanelWait::Ask([request](const std::shared_ptr<PanelWait>& wait) { ShowPanel(request, wait); });
  if (!answer || !answer->accepted)
    return B_CANCELED;
  if (path != nullptr)
    *path = answer->path;
  if (filterIndex != nullptr)
    *filterIndex = answer->filter;
  return B_OK;
}

void BFilePanel::KeepFolderOf(const char* path)
{
  if (path == nullptr || *path == '\0')
    return;
  KeepPanelFolder(QFileInfo(QString::fromUtf8(path)).absolutePath().toStdString());
}
