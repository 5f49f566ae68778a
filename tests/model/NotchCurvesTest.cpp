// The Kt and Kf curves of the notch-factor chart: evenly spread samples
// over the interval with both ends exact, none at the open end r/d = 0, and
// Kf at each sample as computed by hand from its r = (r/d) d.
#include <gtest/gtest.h>

#include <cmath>

#include "model/BendingModel.h"
#include "model/NotchCurves.h"
#include "model/NotchFactorCommand.h"

namespace {

// sqrt(a) for Sut 690 MPa under bending, as computed by hand.
constexpr double kRoot = 0.314243;

TEST(NotchCurves, SamplesTheIntervalWithKfFromEachRadius)
{
  int calls = 0;
  const auto kt = [&calls](double radiusRatio) {
    calls++;
    return 1.0 + 0.1 / radiusRatio;
  };
  const std::vector<NotchCurveSample> samples =
      SampleNotchCurves(kt, RatioInterval{0.02, 0.3}, 32.0, kRoot, 29);
  ASSERT_EQ(samples.size(), 29u);
  EXPECT_EQ(calls, 29);
  EXPECT_EQ(samples.front().radiusRatio, 0.02);
  EXPECT_EQ(samples.back().radiusRatio, 0.3);
  for (size_t i = 0; i < samples.size(); i++) {
    const NotchCurveSample& sample = samples[i];
    EXPECT_NEAR(sample.radiusRatio, 0.02 + 0.01 * static_cast<double>(i), 1e-15) << i;
    const double expectedKt = 1.0 + 0.1 / sample.radiusRatio;
    const double q = 1.0 / (1.0 + kRoot / std::sqrt(sample.radiusRatio * 32.0));
    EXPECT_EQ(sample.kt, expectedKt) << i;
    EXPECT_NEAR(sample.kf, 1.0 + q * (expectedKt - 1.0), 1e-12) << i;
    EXPECT_LT(sample.kf, sample.kt) << i;
    EXPECT_GT(sample.kf, 1.0) << i;
  }
}

TEST(NotchCurves, LeavesOutTheOpenEndAndRefusesTooFewSamples)
{
  const auto kt = [](double radiusRatio) { return 1.0 + 0.1 / radiusRatio; };
  const std::vector<NotchCurveSample> samples =
      SampleNotchCurves(kt, RatioInterval{0.0, 0.3}, 32.0, kRoot, 31);
  ASSERT_EQ(samples.size(), 30u);
  EXPECT_NEAR(samples.front().radiusRatio, 0.01, 1e-15);
  for (const NotchCurveSample& sample : samples)
    EXPECT_TRUE(std::isfinite(sample.kf)) << sample.radiusRatio;
  EXPECT_TRUE(SampleNotchCurves(kt, RatioInterval{0.02, 0.3}, 32.0, kRoot, 1).empty());
}

// The entered point lies on the curves: the sample at the entered r/d has
// the Kt and Kf of the command.
TEST(NotchCurves, TheEnteredPointLiesOnBothCurves)
{
  const NotchModel& model = BendingModel();
  const PreparedFit fit = model.prepare(1.1875);
  const auto kt = [&model, &fit](double radiusRatio) { return model.evaluate(fit, radiusRatio); };
  const RatioInterval interval{0.09375, 0.3};
  const std::vector<NotchCurveSample> samples = SampleNotchCurves(
      kt, interval, 32.0,
      NeuberConstantRoot(
          NeuberConstantFitFor(NotchLoad::kBendingOrAxial, UnitSystem::kMillimetreMegapascal), 690),
      10);
  const NotchFactorOutcome outcome =
      EvaluateNotchFactorTexts("32", "690", UnitSystem::kMillimetreMegapascal,
                               KtResult{0.09375, 1.1875, kt(0.09375), NotchLoad::kBendingOrAxial});
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  EXPECT_EQ(samples.front().kt, outcome.values.kt);
  EXPECT_EQ(samples.front().kf, outcome.values.kf);
}

}  // namespace
