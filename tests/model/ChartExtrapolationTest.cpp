// The force fit's results below the Kt charts' smallest fillet (t/r > 20):
// marked exactly from the first r/d past that edge, in the outcome, the
// copied line and the notch-factor lines; never under another model; and
// the shortest texts the chart's description writes the ratios with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/CalculateCommand.h"
#include "model/ChartExtrapolation.h"
#include "model/ForceModel.h"
#include "model/NotchModels.h"
#include "model/NotchFactorCommand.h"
#include "model/RatioText.h"
#include "model/ResultText.h"

namespace {

// t/r as the shaft's geometry gives it, written out here: (D - d) / (2 r).
bool OnTheCharts(double radiusRatio, double diameterRatio)
{
  return (diameterRatio - 1) / (2 * radiusRatio) <= 20;
}

struct Edge {
  double lastOff;  // the largest r/d with t/r > 20
  double firstOn;  // the smallest r/d with t/r <= 20
};

// Bisection between r/d 1e-9 (far off the charts) and 0.3 (on them) down to
// two neighbouring doubles.
Edge FindEdge(double diameterRatio)
{
  double off = 1e-9;
  double on = 0.3;
  while (std::nextafter(off, on) != on) {
    const double middle = off + (on - off) / 2;
    (OnTheCharts(middle, diameterRatio) ? on : off) = middle;
  }
  return Edge{off, on};
}

CalculateOutcome Evaluate(const NotchModel& model, double radiusRatio, double diameterRatio)
{
  return EvaluateRatioTexts(model, RoundTripText(radiusRatio), RoundTripText(diameterRatio));
}

TEST(ChartExtrapolation, TheForceFitIsMarkedFromTheFirstRatioPastTheChartsSmallestFillet)
{
  const struct {
    double diameterRatio;
    double edge;  // (D/d - 1) / 40, near the bisected one
  } rows[] = {{1.01, 0.00025}, {1.2, 0.005}, {1.5, 0.0125}, {2, 0.025}, {3, 0.05}};
  const ResultTextWords words{kResultTextTemplate, "axial force", "Tarvex's own curve fit",
                              kBelowChartsNote};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.diameterRatio);
    const Edge edge = FindEdge(row.diameterRatio);
    EXPECT_NEAR(edge.firstOn, row.edge, 1e-15);

    const CalculateOutcome on = Evaluate(ForceModel(), edge.firstOn, row.diameterRatio);
    const CalculateOutcome off = Evaluate(ForceModel(), edge.lastOff, row.diameterRatio);
    ASSERT_EQ(on.kind, OutcomeKind::Result);
    ASSERT_EQ(off.kind, OutcomeKind::Result) << "still a result, as before";
    EXPECT_FALSE(on.belowChartsSmallestFillet) << RoundTripText(edge.firstOn);
    EXPECT_TRUE(off.belowChartsSmallestFillet) << RoundTripText(edge.lastOff);
    EXPECT_EQ(off.kt, ForceModel().evaluate(off.fit, off.ratios.radiusRatio)) << "unchanged";

    // The copied line ends with the note after "; " only where it applies.
    const std::string line = ComposeResultText(words, off.label, off.ratios);
    EXPECT_TRUE(line.ends_with(
        "Tarvex's own curve fit); r/d below the Kt charts' smallest fillet (t/r > 20): "
        "extrapolated"))
        << line;
    const ResultTextWords unmarked{kResultTextTemplate, "axial force", "Tarvex's own curve fit"};
    EXPECT_TRUE(ComposeResultText(unmarked, on.label, on.ratios).ends_with("curve fit)"));
  }
}

// Over a grid of r/d down to 1e-8 and each model's D/d range, every result
// of another model lies on the charts: their ranges end first.
TEST(ChartExtrapolation, NoOtherModelGetsThere)
{
  for (const NotchModel* model : NotchModels()) {
    if (model == &ForceModel())
      continue;
    const RatioInterval range = model->diameterRange;
    int results = 0;
    for (int i = 0; i <= 20; i++) {
      const double diameterRatio = range.lowest + (range.highest - range.lowest) * i / 20;
      for (double radiusRatio = 1e-8; radiusRatio <= 0.3; radiusRatio *= 1.07) {
        const CalculateOutcome outcome = Evaluate(*model, radiusRatio, diameterRatio);
        if (outcome.kind != OutcomeKind::Result)
          continue;
        results++;
        EXPECT_FALSE(outcome.belowChartsSmallestFillet)
            << model->menuLabel << " r/d " << radiusRatio << " D/d " << diameterRatio;
      }
    }
    EXPECT_GT(results, 100) << model->menuLabel;
  }
}

// The notch-factor window: the note is a line of its own, beside (not
// instead of) the one about r past the charts' data.
TEST(ChartExtrapolation, TheNotchFactorLinesCarryTheNoteAsALineOfItsOwn)
{
  const Edge edge = FindEdge(1.5);
  const struct {
    const char* what;
    double radiusRatio;
    double diameter;  // mm
    bool beyondCharts;
    bool belowCharts;
  } rows[] = {
      {"on the charts", edge.firstOn, 32, false, false},
      {"past the smallest fillet", edge.lastOff, 32, false, true},
      {"both notes: r 5 mm, past the data", edge.lastOff, 400, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    KtResult main{row.radiusRatio, 1.5, 3.0, NotchLoad::kBendingOrAxial};
    main.belowChartsSmallestFillet =
        BelowChartsSmallestFillet(ForceModel(), RatioPair{row.radiusRatio, 1.5});
    const NotchFactorValues values =
        ComputeNotchFactor(main, row.diameter, 690, UnitSystem::kMillimetreMegapascal);
    const NotchFactorLines lines =
        FormatNotchFactorLines(values, NotchUnitsOf(UnitSystem::kMillimetreMegapascal));
    EXPECT_EQ(lines.beyondCharts != nullptr, row.beyondCharts);
    EXPECT_EQ(lines.belowCharts != nullptr, row.belowCharts);
    if (lines.belowCharts != nullptr) {
      EXPECT_STREQ(lines.belowCharts,
                   "r/d below the Kt charts' smallest fillet (t/r > 20): extrapolated");
    }
  }
  EXPECT_EQ(BlankNotchFactorLines(NotchUnitsOf(UnitSystem::kInchKpsi)).belowCharts, nullptr);
}

TEST(ChartExtrapolation, TheDescriptionsRatiosAreTheShortestTextsThatReadBack)
{
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0.005, "0.005"},
      {1e-6, "1e-06"},
      {0.1, "0.1"},
      {2, "2"},
      {1.2, "1.2"},
      {0.1 + 0.2, "0.30000000000000004"},
      {2.5e-9, "2.5e-09"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ShortestText(row.value), row.text);
}

}  // namespace
