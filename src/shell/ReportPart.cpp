/*
 * Builds the pieces of a report part and carries a finished part through a BMessage and back.
 * AddShownLine and ReportSourceLine prepare its text and ChartSvg its drawing; AddReportPart then
 * packs the four fields under names that FindReportPart reads back. Both ends rely on a line
 * holding no newline, since that character separates the packed lines.
 */
#include "shell/ReportPart.h"

#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/Message.h"
#include "platform/View.h"
#include "platform/ViewExport.h"

namespace {

constexpr const char* kHeadingName = "report heading";
constexpr const char* kLinesName = "report lines";
constexpr const char* kChartName = "report chart";
constexpr const char* kAspectName = "report aspect";

// %1: the published source of a window's formulas.
constexpr const char* kSourceLine = TextKey("Source: %1");

}  // namespace

void AddShownLine(ReportPart& part, std::string line)
{
  // A newline left inside a line would come back from FindReportPart as two lines.
  for (char& c : line) {
    if (c == '\n')
      c = ' ';
  }
  if (!line.empty())
    part.lines.push_back(std::move(line));
}

std::string ReportSourceLine(const char* sourceKey)
{
  return FillPlaceholders(be_locale->GetString(kSourceLine), {be_locale->GetString(sourceKey)});
}

// A message holds one value per name: the lines travel as one text, each
// line ended by a newline (a result line never holds one).
void AddReportPart(BMessage& message, const ReportPart& part)
{
  std::string lines;
  for (const std::string& line : part.lines)
    lines += line + '\n';
  message.AddString(kHeadingName, part.heading);
  message.AddString(kLinesName, lines);
  message.AddString(kChartName, part.chartSvg);
  message.AddDouble(kAspectName, part.chartAspect);
}

std::optional<ReportPart> FindReportPart(const BMessage& message)
{
  ReportPart part;
  std::string lines;
  if (message.FindString(kHeadingName, &part.heading) != B_OK ||
      message.FindString(kLinesName, &lines) != B_OK ||
      message.FindString(kChartName, &part.chartSvg) != B_OK ||
      message.FindDouble(kAspectName, &part.chartAspect) != B_OK)
    return std::nullopt;
  // "a\nb\n" gives "a" and "b"; an empty text gives no lines, and text after the last newline
  // would be dropped.
  size_t start = 0;
  for (size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
    part.lines.push_back(lines.substr(start, end - start));
    start = end + 1;
  }
  return part;
}

std::string ChartSvg(const BView* chartArea, const std::function<void(BView*)>& drawAgain,
                     const std::string& title, double* aspect)
{
  BView target(chartArea->Bounds(), chartArea->Name(), B_FOLLOW_NONE, 0);
  target.SetViewColor(chartArea->ViewColor());
  target.SetLowColor(chartArea->LowColor());
  BFont font;
  chartArea->GetFont(&font);
  target.SetFont(&font);
  // Height over width, counted in pixels: bounds 0 to 299 across and 0 to 199 down give 200 / 300,
  // about 0.67.
  if (aspect != nullptr)
    *aspect = (target.Bounds().Height() + 1) / (target.Bounds().Width() + 1);
  // The capture must exist before drawAgain runs, as it records what is drawn into target.
  BVectorCapture capture(&target, title.c_str());
  drawAgain(&target);
  return capture.TakeSvg();
}
