// A window's part of the calculation report: a heading, the lines as the
// window shows them and its chart as an SVG drawing, carried to the main
// window inside the window's answer to a collect request. What the lines
// say is the window's; laying the parts out on pages is ReportDocument's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BMessage;
class BView;

struct ReportPart {
  std::string heading;
  std::vector<std::string> lines;
  std::string chartSvg;     // the chart drawn again as vectors
  double chartAspect = 0;   // its height over its width
};

// Adds a line as a window shows it, its wrapping undone (a result line
// wrapped to the form's width is one line on paper); an empty one is left out.
void AddShownLine(ReportPart& part, std::string line);

// "Source: %1" filled with the source's key looked up.
std::string ReportSourceLine(const char* sourceKey);

// The collect request's flag asking for the window's report part as well.
constexpr const char* kReportRequestName = "report";

// Adds part's values to message; FindReportPart reads them back, none when
// the message holds no part (the window has no result).
void AddReportPart(BMessage& message, const ReportPart& part);
std::optional<ReportPart> FindReportPart(const BMessage& message);

// What drawAgain draws into a view of chartArea's size, colours and font,
// outside any window, as SVG text; aspect gets its height over its width.
std::string ChartSvg(const BView* chartArea, const std::function<void(BView*)>& drawAgain,
                     const std::string& title, double* aspect);
