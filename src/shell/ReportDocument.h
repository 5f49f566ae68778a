// The calculation report: the main window's notch result (its model, the
// fit's source and range, r/d, D/d, Kt, the notes that apply) and its chart
// as vectors, under a title with the date, the program's version and the
// calculation file's name, saved as PDF through the save panel or printed
// through the print dialog, the same pages either way. The layout on pages,
// the file writing and the printing are the kit's (BPdfDocument,
// BPrintJob).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "model/CalculateCommand.h"
#include "shell/ReportPart.h"

class BPdfDocument;
class BView;
class ChartPile;

// The report's date, "2024-05-01" (UTC): of SOURCE_DATE_EPOCH when it is
// set to a number of seconds, so that a build's reports repeat, else today.
std::string ReportDate();

// What the report holds, in the user's language; fileName is the
// calculation file's name, empty for none; parts follow the main window's,
// in their order.
void ComposeReport(BPdfDocument& document, const CalculateOutcome& result, BView* chartArea,
                   const ChartPile& pile, const std::string& fileName,
                   const std::vector<ReportPart>& parts);

// "report-shoulder-bending-Dd-1_2.pdf": what the report shows.
std::string ProposedReportName(const CalculateOutcome& result);

// Opens the print dialog and prints the report (into a PDF file where the
// user chooses one), with a warning alert when that fails; cancelled,
// nothing is printed.
void PrintReport(const CalculateOutcome& result, BView* chartArea, const ChartPile& pile,
                 const std::string& fileName, const std::vector<ReportPart>& parts);

// Asks for a name ("report-shoulder-bending-Dd-1_2.pdf" proposed) and
// writes the report, with a warning alert when that fails.
void SaveReportAsPdf(const CalculateOutcome& result, BView* chartArea, const ChartPile& pile,
                     const std::string& fileName, const std::vector<ReportPart>& parts);
