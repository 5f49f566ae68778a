#include "platform/PrintJob.h"

#include <QByteArray>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/PdfDocument.h"
#include "platform/Window.h"
#include "platform/internal/dialogs/PanelFolder.h"
#include "platform/internal/files/WholeFile.h"
#include "platform/internal/print/PageLayout.h"
#include "platform/internal/print/PageSize.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/ModalWait.h"
#include "platform/internal/threads/WindowRegistry.h"
#include "platform/internal/widgets/QtTranslations.h"
#include "platform/internal/widgets/WindowBridge.h"

using namespace BPrivate;

namespace {

// What the dialog was answered. A printer is printed on in the GUI thread
// as the dialog closes (printed, or error); a file chosen comes back as its
// path and paper, for the window thread to write whole.
struct print_answer {
  bool accepted = false;
  bool printed = false;
  std::string error;
  std::string file;
  QPageLayout page;
};
using PrintWait = ModalWait<print_answer>;

struct print_request {
  std::string jobName;
  std::string folder;  // where a file printed into is proposed
  std::string title;
  std::shared_ptr<const std::vector<PdfBlock>> blocks;
  std::shared_ptr<WindowBridge> owner;
};

// The printer's own margins are left out: the pages keep their own.
void PrintOn(QPrinter& printer, const print_request& request, print_answer& answer)
{
  QPainter painter;
  if (!painter.begin(&printer)) {
    answer.error = "the printer could not be started";
    return;
  }
  PaintPages(*request.blocks, printer, painter);
  answer.printed = painter.end();
  if (!answer.printed)
    answer.error = "the printer did not take the report";
}

// GUI thread: opens the dialog; when it closes the waiting thread is
// released and the owner window is made active again.
void ShowDialog(const print_request& request, const std::shared_ptr<PrintWait>& wait)
{
  LoadQtTranslations();
  QWidget* ownerWidget = request.owner ? request.owner->widget.data() : nullptr;
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setFullPage(true);
  printer->setPageSize(QPageSize(LocalePageSize()));
  printer->setDocName(QString::fromStdString(request.jobName));
  printer->setCreator(QStringLiteral("Tarvex"));
  // With no printer, the dialog can only print into a file: it proposes
  // the job's name in the folder saved into last, as the save panel does.
  // (A file name given with printers present would choose the file.)
  if (QPrinterInfo::availablePrinterNames().isEmpty() && !request.folder.empty()) {
    printer->setOutputFileName(QDir(QString::fromStdString(request.folder))
                                   .filePath(QString::fromStdString(request.jobName) +
                                             QStringLiteral(".pdf")));
  }
  auto* dialog = new QPrintDialog(printer.get(), ownerWidget);
  dialog->setObjectName(QStringLiteral("BPrintJob"));
  dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

  QPointer<QWidget> owner(ownerWidget);
  QObject::connect(dialog, &QDialog::finished, dialog, [printer, request, wait, owner](int result) {
    print_answer answer;
    answer.accepted = result == QDialog::Accepted;
    if (answer.accepted) {
      if (printer->outputFormat() == QPrinter::PdfFormat) {
        answer.file = printer->outputFileName().toStdString();
        answer.page = printer->pageLayout();
      } else {
        PrintOn(*printer, request, answer);
      }
    }
    wait->Give(answer);
    if (owner)
      owner->activateWindow();
  });
  dialog->open();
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
