// Finds and loads the print module (libtarvex_print.so) on the first print:
// beside the program as installed (<prefix>/<libdir>/tarvex, reached from
// the program's own path) or, in the build tree, in the program's folder.
// What the module does is PrintDialog.cpp's. Kit-internal (BPrivate).
#pragma once

#include <string>

#include "platform/internal/print/PrintDialogModule.h"

namespace BPrivate {

// The module's entry point, loaded once and kept for the program's life;
// nullptr when it cannot be loaded, with reason saying why (the same on
// every later call). Any thread.
print_dialog_entry LoadPrintModule(std::string* reason);

}  // namespace BPrivate
