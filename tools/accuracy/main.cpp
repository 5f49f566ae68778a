// Prints the comparison of the Kt fits with the published fits as Markdown,
// the generated sections of docs/accuracy.md: axial force, bending, torsion
// at the shoulder, then the grooved shaft's three loads and its set change,
// and the notch sensitivity behind Kf.
#include "AccuracyReport.h"
#include "GrooveComparisons.h"
#include "LoadComparisons.h"
#include "NotchComparisons.h"

#include <cstdio>

int main()
{
  const std::string report =
      FormatAccuracyReport(BuildAccuracyRows()) + "\n" + FormatBendingReport(BuildBendingRows()) +
      "\n" + FormatTorsionReport(BuildTorsionRows()) + "\n" + FormatGrooveReports() + "\n" +
      FormatNotchReport(MeasureUnitAgreement(NotchLoad::kBendingOrAxial),
                        MeasureUnitAgreement(NotchLoad::kTorsion), BuildPetersonRows());
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}
