#include "shell/ReportDocument.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/ChartPile.h"
#include "model/ChartExtrapolation.h"
#include "model/NotchModel.h"
#include "model/ResultText.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/FilePanel.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/PdfDocument.h"
#include "platform/PrintJob.h"
#include "platform/View.h"
#include "shell/ChartFileName.h"
#include "shell/ShellAlert.h"

#ifndef TARVEX_VERSION
#define TARVEX_VERSION "unknown"
#endif

namespace {

constexpr const char* kReportTitle = TextKey("Tarvex calculation report");
// %1: the date, as 2024-05-01.
constexpr const char* kDateLine = TextKey("Date: %1");
// %1: the program's version, as 1.0.0.
constexpr const char* kVersionLine = TextKey("Program: Tarvex %1");
// %1: the calculation file's name.
constexpr const char* kFileLine = TextKey("Calculation file: %1");
constexpr const char* kNotchHeading = TextKey("Stress concentration factor Kt");
// %1: the model as the Model menu names it.
constexpr const char* kModelLine = TextKey("Model: %1");
// %1: the fit's published source.
constexpr const char* kFitLine = TextKey("Fit: %1");
// %1, %2: the lowest and highest D/d the model accepts.
constexpr const char* kRangeLine = TextKey("Valid range: 0 < r/d ≤ 0.30, %1 ≤ D/d ≤ %2");
constexpr const char* kNotSavedTitle = TextKey("Report not saved");
// %1: the file name; %2: the reason, in the system's words.
constexpr const char* kNotSavedText = TextKey("The report could not be saved as %1:\n%2");
// %1: the file name.
constexpr const char* kNotRegularText = TextKey("%1 is not a regular file.");

constexpr const char* kNotPrintedTitle = TextKey("Report not printed");
// %1: the reason, in the system's words.
constexpr const char* kNotPrintedText = TextKey("The report could not be printed:\n%1");

// The main chart's width on paper: large enough to read its labels (its
// 12 px text stands 5 mm tall), and small enough for the notch factor's
// part to stay on the first page on Letter paper as well.
constexpr float kChartWidthMm = 140;
// A part's chart with its lines beside it: its labels 4 mm tall.
constexpr float kBesideChartWidthMm = 105;
// A part's chart below its lines: the fatigue diagram is wider on screen
// (507 px), so it is drawn wider, its labels 3.8 mm tall.
constexpr float kPartChartWidthMm = 160;
// A part of at most this many lines has them beside its chart, where they
// fill less than the chart's height (17 body lines at 105 mm) even where a
// line wraps; a longer part has them in two columns above its chart.
constexpr size_t kBesideLinesMost = 12;

std::string Looked(const char* key, std::initializer_list<std::string> values)
{
  return FillPlaceholders(be_locale->GetString(key), std::vector<std::string>(values));
}

// Two decimals with a point, as the windows write numbers, whatever the
// process's locale (to_chars ignores it; snprintf would write "1,01").
std::string Ratio(double value)
{
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, written.ec == std::errc() ? written.ptr : text);
}

std::string NameOf(const std::string& path)
{
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ReportDate()
{
  using namespace std::chrono;
  sys_seconds now = time_point_cast<seconds>(system_clock::now());
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != nullptr && *end == '\0' && seconds >= 0)
      now = sys_seconds{std::chrono::seconds{seconds}};
  }
  const year_month_day day{floor<days>(now)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

void ComposeReport(BPdfDocument& document, const CalculateOutcome& result, BView* chartArea,
                   const ChartPile& pile, const std::string& fileName,
                   const std::vector<ReportPart>& parts)
{
  const NotchModel& model = *result.model;
  document.AddLine(be_locale->GetString(kReportTitle), B_PDF_TITLE);
  document.AddLine(Looked(kDateLine, {ReportDate()}).c_str());
  document.AddLine(Looked(kVersionLine, {TARVEX_VERSION}).c_str());
  if (!fileName.empty())
    document.AddLine(Looked(kFileLine, {fileName}).c_str());
  document.AddSpace();

  // Each part, its heading, lines and chart, stands on one page.
  document.BeginGroup();
  document.AddLine(be_locale->GetString(kNotchHeading), B_PDF_HEADING);
  document.AddLine(Looked(kModelLine, {be_locale->GetString(model.menuLabel)}).c_str());
  document.AddLine(Looked(kFitLine, {be_locale->GetString(model.source)}).c_str());
  document.AddLine(Looked(kRangeLine, {Ratio(model.diameterRange.lowest),
                                       Ratio(model.diameterRange.highest)})
                       .c_str());
  const ResultTextWords words{be_locale->GetString(kResultTextTemplate),
                              be_locale->GetString(model.loadName),
                              be_locale->GetString(model.source),
                              result.belowChartsSmallestFillet
                                  ? be_locale->GetString(kBelowChartsNote)
                                  : ""};
  document.AddLine(("r/d : " + Ratio(result.ratios.radiusRatio)).c_str());
  document.AddLine(("D/d : " + Ratio(result.ratios.diameterRatio)).c_str());
  document.AddLine(result.label.c_str());
  if (result.belowChartsSmallestFillet)
    document.AddLine(be_locale->GetString(kBelowChartsNote));
  document.AddLine(ComposeResultText(words, result.label, result.ratios).c_str());
  document.AddSpace();

  // The chart drawn again, as for its SVG, into a view of its size and look
  // outside the window.
  BView target(chartArea->Bounds(), chartArea->Name(), B_FOLLOW_NONE, 0);
  target.SetViewColor(chartArea->ViewColor());
  target.SetLowColor(chartArea->LowColor());
  BFont font;
  chartArea->GetFont(&font);
  target.SetFont(&font);
  document.AddView(
      &target, [&pile](BView* view) { pile.DrawAll(view); }, kChartWidthMm,
      pile.Describe().c_str());
  document.EndGroup();

  for (const ReportPart& part : parts) {
    document.AddSpace();
    document.BeginGroup();
    document.AddLine(part.heading.c_str(), B_PDF_HEADING);
    if (part.lines.size() <= kBesideLinesMost) {
      document.AddSvg(part.chartSvg, kBesideChartWidthMm, part.chartAspect, part.lines);
    } else {
      document.AddLines(part.lines, 2);
      document.AddSpace();
      document.AddSvg(part.chartSvg, kPartChartWidthMm, part.chartAspect);
    }
    document.EndGroup();
  }
}

std::string ProposedReportName(const CalculateOutcome& result)
{
  std::string proposed =
      ProposedChartName("report", *result.model, {result.ratios.diameterRatio});
  if (const size_t dot = proposed.rfind('.'); dot != std::string::npos)
    proposed = proposed.substr(0, dot) + ".pdf";
  return proposed;
}

void PrintReport(const CalculateOutcome& result, BView* chartArea, const ChartPile& pile,
                 const std::string& fileName, const std::vector<ReportPart>& parts)
{
  BPdfDocument document(be_locale->GetString(kReportTitle));
  ComposeReport(document, result, chartArea, pile, fileName, parts);
  std::string jobName = ProposedReportName(result);
  jobName.resize(jobName.size() - std::string(".pdf").size());
  BPrintJob job(jobName.c_str());
  std::string error;
  const status_t status = job.Print(document, &error);
  const std::string& file = job.FilePath();
  if (status == B_OK && !file.empty())
    BFilePanel::KeepFolderOf(file.c_str());
  if (status == B_OK || status == B_CANCELED)
    return;  // cancelled, or the program is ending: nothing printed
  if (status == B_NOT_A_REGULAR_FILE)
    ShowShellAlert(ShellAlertKind::kWarning, kNotPrintedTitle, Looked(kNotRegularText, {file}));
  else if (!file.empty())
    ShowShellAlert(ShellAlertKind::kWarning, kNotPrintedTitle,
                   Looked(kNotSavedText, {NameOf(file), error}));
  else
    ShowShellAlert(ShellAlertKind::kWarning, kNotPrintedTitle, Looked(kNotPrintedText, {error}));
}

void SaveReportAsPdf(const CalculateOutcome& result, BView* chartArea, const ChartPile& pile,
                     const std::string& fileName, const std::vector<ReportPart>& parts)
{
  BFilePanel panel(be_locale->GetString("Save report as PDF"));
  panel.AddFilter(be_locale->GetString("PDF document"), "pdf");
  panel.SetSaveText(ProposedReportName(result).c_str());
  std::string path;
  if (panel.Go(&path, nullptr) != B_OK)
    return;

  BPdfDocument document(be_locale->GetString(kReportTitle));
  ComposeReport(document, result, chartArea, pile, fileName, parts);
  std::string error;
  const status_t status = document.WriteTo(path.c_str(), &error);
  if (status == B_OK) {
    BFilePanel::KeepFolderOf(path.c_str());
  } else if (status == B_CANCELED) {
    return;  // the program is ending: the file is as it was
  } else if (status == B_NOT_A_REGULAR_FILE) {
    ShowShellAlert(ShellAlertKind::kWarning, kNotSavedTitle, Looked(kNotRegularText, {path}));
  } else {
    ShowShellAlert(ShellAlertKind::kWarning, kNotSavedTitle,
                   Looked(kNotSavedText, {NameOf(path), error}));
  }
}
