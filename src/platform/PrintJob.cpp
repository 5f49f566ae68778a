#include "platform/PrintJob.h"

#include <QByteArray>
#include <QPageLayout>
#include <memory>

#include "platform/PdfDocument.h"
#include "platform/Window.h"
#include "platform/internal/dialogs/PanelFolder.h"
#include "platform/internal/files/WholeFile.h"
#include "platform/internal/print/PageLayout.h"
#include "platform/internal/print/PrintModule.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/ModalWait.h"
#include "platform/internal/threads/WindowRegistry.h"
#include "platform/internal/widgets/QtTranslations.h"
#include "platform/internal/widgets/WindowBridge.h"

using namespace BPrivate;

namespace {

using PrintWait = ModalWait<print_answer>;

struct print_request {
  std::string jobName;
  std::string folder;  // where a file printed into is proposed
  std::string title;
  std::shared_ptr<const std::vector<PdfBlock>> blocks;
  std::shared_ptr<WindowBridge> owner;
};

// GUI thread: has the print module open the dialog; when it closes the
// waiting thread is released. Without the module the print fails at once,
// with the module's reason.
void ShowDialog(const print_request& request, const std::shared_ptr<PrintWait>& wait)
{
  std::string reason;
  const print_dialog_entry showDialog = LoadPrintModule(&reason);
  if (showDialog == nullptr) {
    print_answer answer;
    answer.accepted = true;
    answer.error = reason;
    wait->Give(answer);
    return;
  }
  LoadQtTranslations();
  print_dialog_request dialog;
  dialog.owner = request.owner ? request.owner->widget.data() : nullptr;
  dialog.jobName = request.jobName;
  dialog.folder = request.folder;
  dialog.paint = [blocks = request.blocks](QPagedPaintDevice& device, QPainter& painter) {
    PaintPages(*blocks, device, painter);
  };
  dialog.done = [wait](const print_answer& answer) { wait->Give(answer); };
  showDialog(dialog);
}

}  // namespace

BPrintJob::BPrintJob(const char* jobName) : fJobName(jobName != nullptr ? jobName : "") {}

status_t BPrintJob::Print(const BPdfDocument& document, std::string* error)
{
  if (GuiQueue::Instance().IsGuiThread())
    return B_ERROR;  // Only window threads may wait for the dialog.
  print_request request;
  request.jobName = fJobName;
  // Read here, in the window's thread, so that the GUI thread never waits
  // for the disk.
  request.folder = PanelStartFolder();
  request.title = document.fTitle;
  request.blocks = std::make_shared<const std::vector<PdfBlock>>(document.fBlocks);
  if (BWindow* window = CurrentWindow())
    request.owner = window->_BridgeShared();

  fFilePath.clear();
  const std::optional<print_answer> answer = PrintWait::Ask(
      [request](const std::shared_ptr<PrintWait>& wait) { ShowDialog(request, wait); });
  if (!answer || !answer->accepted)
    return B_CANCELED;
  if (answer->file.empty()) {
    if (answer->printed)
      return B_OK;
    if (error != nullptr)
      *error = answer->error;
    return B_ERROR;
  }
  fFilePath = answer->file;
  // Into a file: drawn here and written whole, as a saved PDF is, on the
  // paper chosen in the dialog.
  const QPageLayout page(answer->page.pageSize(), answer->page.orientation(), QMarginsF());
  QByteArray bytes;
  if (!PdfBytes(*request.blocks, request.title, page, &bytes, error))
    return B_ERROR;
  return WriteWholeFile(answer->file, bytes.constData(), static_cast<size_t>(bytes.size()),
                        error);
}
