// The print module (libtarvex_print.so): Qt's print dialog and the printer,
// the only code of the kit that needs Qt's print support. The kit loads it
// on the first print (PrintModule.cpp); see PrintDialogModule.h.
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/internal/print/PageSize.h"
#include "platform/internal/print/PrintDialogModule.h"

using namespace BPrivate;

namespace {

// The printer's own margins are left out: the pages keep their own.
void PrintOn(QPrinter& printer, const print_dialog_request& request, print_answer& answer)
{
  QPainter painter;
  if (!painter.begin(&printer)) {
    answer.error = "the printer could not be started";
    return;
  }
  request.paint(printer, painter);
  // end() only says the pages were handed over; a job the print system
  // refused afterwards leaves the printer in its error state.
  answer.printed = painter.end() && printer.printerState() != QPrinter::Error;
  if (!answer.printed)
    answer.error = "the printer did not take the report";
}

}  // namespace

// When the dialog closes, done is called and the owner window is made
// active again.
extern "C" __attribute__((visibility("default"))) void tarvex_print_show_dialog(
    const print_dialog_request& request)
{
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
  auto* dialog = new QPrintDialog(printer.get(), request.owner);
  dialog->setObjectName(QStringLiteral("BPrintJob"));
  dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(request.owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

  QPointer<QWidget> owner(request.owner);
  QObject::connect(dialog, &QDialog::finished, dialog, [printer, request, owner](int result) {
    print_answer answer;
    answer.accepted = result == QDialog::Accepted;
    if (answer.accepted) {
      if (printer->outputFormat() == QPrinter::PdfFormat) {
        answer.file = printer->outputFileName().toStdString();
        answer.page = printer->pageLayout();
        if (answer.file.empty())
          answer.error = "no file was given to print into";
      } else {
        PrintOn(*printer, request, answer);
      }
    }
    request.done(answer);
    if (owner)
      owner->activateWindow();
  });
  dialog->open();
}
