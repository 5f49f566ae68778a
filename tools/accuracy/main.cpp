// Prints the comparison of the Kt fit with the published fits as Markdown,
// the generated part of docs/accuracy.md.
#include "AccuracyReport.h"

#include <cstdio>

int main()
{
  const std::string report = FormatAccuracyReport(BuildAccuracyRows());
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}
