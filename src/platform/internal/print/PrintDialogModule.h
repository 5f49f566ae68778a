// What the kit and its print module (libtarvex_print.so, PrintDialog.cpp)
// hand each other: the print dialog and the printer live in the module,
// loaded on the first print, so that the program does not map Qt's print
// support at start-up. The kit draws the pages and waits for the answer; the
// module shows the dialog and prints. Kit-internal (BPrivate).
#pragma once

#include <QPageLayout>
#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace BPrivate {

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

struct print_dialog_request {
  QWidget* owner = nullptr;  // the dialog is window-modal over it; none: application-modal
  std::string jobName;
  std::string folder;  // where a file printed into is proposed; empty: none
  // Draws the pages on painter, begun on device (the printer).
  std::function<void(QPagedPaintDevice& device, QPainter& painter)> paint;
  // Called once, on the GUI thread, when the dialog closes.
  std::function<void(const print_answer& answer)> done;
};

using print_dialog_entry = void (*)(const print_dialog_request& request);
inline constexpr const char* kPrintDialogEntryName = "tarvex_print_show_dialog";

}  // namespace BPrivate

// The module's one entry point, looked up by kPrintDialogEntryName: opens
// the dialog (GUI thread) and returns at once; the request is copied.
extern "C" void tarvex_print_show_dialog(const BPrivate::print_dialog_request& request);
