// Answering the print job's dialog (BPrintJob) as a user would: choose
// printing into a file, type its name and press Print, or cancel. Where no
// printer exists, printing into a file is all Qt's dialog offers.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QString>

#include "KitTesting.h"

namespace print_testing {

// The print job's dialog once it shows; nullptr when none does.
inline QPrintDialog* WaitForPrintDialog()
{
  QPrintDialog* dialog = nullptr;
  kit_testing::PumpUntil([&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* candidate = qobject_cast<QPrintDialog*>(top);
      if (candidate != nullptr && candidate->objectName() == QLatin1String("BPrintJob") &&
          candidate->isVisible())
        dialog = candidate;
    }
    return dialog != nullptr;
  });
  return dialog;
}

// The name the dialog gives the file it prints into.
inline QLineEdit* PrintFileField(QPrintDialog* dialog)
{
  return dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
}

// Chooses printing into a file (Qt puts "Print to File (PDF)" last in its
// list of printers), types path as the file's name and presses Print, or,
// with accept false, Cancel. False when no dialog opened.
inline bool AnswerPrintDialog(const QString& path, bool accept = true)
{
  QPrintDialog* dialog = WaitForPrintDialog();
  if (dialog == nullptr)
    return false;
  auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
  QLineEdit* file = PrintFileField(dialog);
  if (printers == nullptr || file == nullptr || printers->count() == 0)
    return false;
  printers->setCurrentIndex(printers->count() - 1);
  file->setText(path);
  if (accept)
    dialog->accept();
  else
    dialog->reject();
  return true;
}

}  // namespace print_testing
