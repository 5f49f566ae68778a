// Printing a document (BPdfDocument) on one of the desktop's printers: Qt's
// print dialog, window-modal over the calling window, chooses the printer
// and the paper (proposing the locale's, A4 or Letter), or a PDF file, the
// choice Qt offers where no printer exists. The pages are drawn by the
// document's own page-drawing path, so a print and the saved PDF are the
// same report; a file is written whole or not at all, as the PDF is. What
// the document holds is the caller's.
#pragma once

#include <string>

#include "platform/SupportDefs.h"

class BPdfDocument;

class BPrintJob {
public:
  // jobName: the job's name in the printer's queue; a file printed into is
  // proposed as this name with ".pdf".
  explicit BPrintJob(const char* jobName);

  // Shows the dialog and, once the user accepts it, prints document: B_OK
  // when printed, B_CANCELED when the user cancels it or the application
  // ends meanwhile (nothing is printed), B_ERROR, B_NOT_A_REGULAR_FILE and
  // the rest of WriteViewPng's statuses, with error, when it fails. Window
  // threads only, as for the save panel.
  status_t Print(const BPdfDocument& document, std::string* error);
  // The file the last Print printed into; empty for a printer.
  const std::string& FilePath() const { return fFilePath; }

private:
  std::string fJobName;
  std::string fFilePath;
};
