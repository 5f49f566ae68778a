#include "platform/FilePanel.h"

#include <QDir>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStringList>
#include <memory>

#include "platform/Window.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/GuiWait.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace BPrivate;

namespace {

struct panel_state {
  bool done = false;
  bool accepted = false;
  std::string path;
  int32 filter = 0;
};

struct panel_request {
  std::string title;
  std::string saveText;
  std::vector<std::string> filters;  // "PNG image (*.png)"
  std::shared_ptr<WindowBridge> owner;
};

// The dialog's own words (its buttons, its column titles) are Qt's; their
// translations are loaded when the first panel opens, so that starting the
// program costs nothing for them. The language is the one the user asked
// for (LANGUAGE first), as for the program's own texts.
void LoadDialogTranslations()
{
  static bool loaded = false;
  if (loaded)
    return;
  loaded = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// GUI thread: opens the dialog; when it closes the waiting thread is
// released and the owner window is made active again.
void ShowPanel(const panel_request& request, const std::shared_ptr<panel_state>& state)
{
  LoadDialogTranslations();
  QWidget* ownerWidget = request.owner ? request.owner->widget.data() : nullptr;
  auto* dialog = new QFileDialog(ownerWidget, QString::fromStdString(request.title));
  dialog->setObjectName(QStringLiteral("BFilePanel"));
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  QStringList filters;
  for (const std::string& filter : request.filters)
    filters << QString::fromStdString(filter);
  dialog->setNameFilters(filters);
  dialog->setDirectory(QDir::currentPath());
  dialog->selectFile(QString::fromStdString(request.saveText));

  QPointer<QWidget> owner(ownerWidget);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, state, owner, filters](int result) {
    const QStringList chosen = dialog->selectedFiles();
    const bool accepted = result == QDialog::Accepted && !chosen.isEmpty();
    const std::string path = accepted ? chosen.first().toStdString() : std::string();
    const auto filter = static_cast<int32>(filters.indexOf(dialog->selectedNameFilter()));
    GuiWait::Instance().Notify([&] {
      state->accepted = accepted;
      state->path = path;
      state->filter = filter < 0 ? 0 : filter;
      state->done = true;
    });
    if (owner)
      owner->activateWindow();
  });
  dialog->open();
}

}  // namespace

BFilePanel::BFilePanel(const char* title) : fTitle(title != nullptr ? title : "")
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
  request.saveText = fSaveText;
  for (size_t i = 0; i < fLabels.size(); i++)
    request.filters.push_back(fLabels[i] + " (*." + fExtensions[i] + ")");
  if (BWindow* window = CurrentWindow())
    request.owner = window->_BridgeShared();

  auto state = std::make_shared<panel_state>();
  GuiQueue& queue = GuiQueue::Instance();
  if (queue.IsGuiThread())
    return B_ERROR;  // Only window threads may wait for the panel.
  queue.Post([request, state] { ShowPanel(request, state); });
  GuiWait::Instance().WaitUntil([&] { return state->done; });

  bool accepted = false;
  GuiWait::Instance().Notify([&] {
    accepted = state->done && state->accepted;
    if (accepted) {
      if (path != nullptr)
        *path = state->path;
      if (filterIndex != nullptr)
        *filterIndex = state->filter;
    }
  });
  return accepted ? B_OK : B_CANCELED;
}
