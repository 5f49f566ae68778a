#include "shell/ResultExport.h"

#include <functional>
#include <string>

#include "drawing/ChartPile.h"
#include "model/ChartExtrapolation.h"
#include "model/ResultText.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Clipboard.h"
#include "platform/FilePanel.h"
#include "platform/Locale.h"
#include "platform/View.h"
#include "platform/ViewExport.h"
#include "shell/ChartFileName.h"
#include "shell/ShellAlert.h"

namespace {

constexpr const char* kUnsupportedTitle = TextKey("Unsupported file type");
constexpr const char* kUnsupportedText = TextKey(
    "Charts are saved as PNG images (.png) or SVG drawings (.svg).\n"
    "Give the file name one of these extensions.");
constexpr const char* kNotSavedTitle = TextKey("Chart not saved");
// %1: the file name; %2: the reason, in the system's words.
constexpr const char* kNotSavedText = TextKey("The chart could not be saved as %1:\n%2");
// %1: the file name.
constexpr const char* kNotRegularText = TextKey("%1 is not a regular file.");

// The chart drawn again, call for call, into a vector target of the chart
// area's size, colours and font outside the window, whose calls become the
// SVG's shapes; its title is what the chart shows, as screen readers hear it.
status_t WriteChartSvg(const BView* chartArea, const std::function<void(BView*)>& drawAgain,
                       const std::string& title, const std::string& path, std::string* error)
{
  BView target(chartArea->Bounds(), chartArea->Name(), B_FOLLOW_NONE, 0);
  target.SetViewColor(chartArea->ViewColor());
  target.SetLowColor(chartArea->LowColor());
  BFont font;
  chartArea->GetFont(&font);
  target.SetFont(&font);

  BVectorCapture capture(&target, title.c_str());
  drawAgain(&target);
  return capture.WriteSvg(path.c_str(), error);
}

// A name part longer than this many bytes is shown shortened in an alert.
constexpr size_t kLongestShownPart = 40;

// The path as an alert shows it: a part of it too long to read (a name of
// hundreds of letters, which the alert cannot wrap) keeps its first and last
// letters around "…", cut between UTF-8 characters, so that the alert stays
// within its width and still names the file.
std::string ShownPath(const std::string& path)
{
  auto boundary = [&path](size_t at) {
    while (at > 0 && at < path.size() && (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80)
      at--;
    return at;
  };
  std::string shown;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    if (end - start > kLongestShownPart) {
      const size_t headEnd = boundary(start + kLongestShownPart / 2);
      const size_t tailStart = boundary(end - kLongestShownPart / 4);
      shown += path.substr(start, headEnd - start) + "…" + path.substr(tailStart, end - tailStart);
    } else {
      shown += path.substr(start, end - start);
    }
    if (end == path.size())
      break;
    shown += '/';
    start = end + 1;
  }
  return shown;
}

}  // namespace

void CopyResultText(const CalculateOutcome& outcome)
{
  const ResultTextWords looked{be_locale->GetString(kResultTextTemplate),
                               be_locale->GetString(outcome.model->loadName),
                               be_locale->GetString(outcome.model->source),
                               outcome.belowChartsSmallestFillet
                                   ? be_locale->GetString(kBelowChartsNote)
                                   : ""};
  be_clipboard->SetText(ComposeResultText(looked, outcome.label, outcome.ratios).c_str());
}

void CopyChartImage(const BView* chartArea)
{
  be_clipboard->SetViewImage(chartArea);
}

void SaveChartAs(BView* chartArea, const ChartPile& pile)
{
  const NotchModel& model = pile.Model();
  SaveChartImageAs(
      chartArea, [&pile](BView* target) { pile.DrawAll(target); }, pile.Describe(),
      ProposedChartName("kt", model, pile.DiameterRatios()));
}

void SaveChartImageAs(BView* chartArea, const std::function<void(BView*)>& drawAgain,
                      const std::string& title, const std::string& proposedName)
{
  BFilePanel panel(be_locale->GetString("Save chart as"));
  panel.AddFilter(be_locale->GetString("PNG image"), "png");
  panel.AddFilter(be_locale->GetString("SVG drawing"), "svg");
  panel.SetSaveText(proposedName.c_str());
  std::string typed;
  int32 filter = kPngFilter;
  if (panel.Go(&typed, &filter) != B_OK)
    return;

  const ChartFileChoice choice = ChooseChartFile(typed, filter);
  std::string error;
  status_t status = B_OK;
  switch (choice.format) {
    case ChartFormat::Unsupported:
      ShowShellAlert(ShellAlertKind::kWarning, kUnsupportedTitle,
                     be_locale->GetString(kUnsupportedText));
      return;
    case ChartFormat::Png:
      status = WriteViewPng(chartArea, choice.path.c_str(), &error);
      break;
    case ChartFormat::Svg:
      status = WriteChartSvg(chartArea, drawAgain, title, choice.path, &error);
      break;
  }
  if (status == B_OK) {
    BFilePanel::KeepFolderOf(choice.path.c_str());
  } else if (status == B_CANCELED) {
    return;  // the program is ending: the file is as it was, nothing to say
  } else if (status == B_NOT_A_REGULAR_FILE) {
    ShowShellAlert(ShellAlertKind::kWarning, kNotSavedTitle,
                   FillPlaceholders(be_locale->GetString(kNotRegularText), {ShownPath(choice.path)}));
  } else {
    ShowShellAlert(
        ShellAlertKind::kWarning, kNotSavedTitle,
        FillPlaceholders(be_locale->GetString(kNotSavedText), {ShownPath(choice.path), error}));
  }
}
