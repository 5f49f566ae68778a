// The model's costs against the C library doing the same arithmetic: the
// Calculate command for the initial texts, and the curve's 280 Kt
// evaluations against the 560 calls of pow they are made of.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "RatioReport.h"
#include "drawing/ChartMapping.h"
#include "model/CalculateCommand.h"
#include "model/ForceFit.h"

namespace {

// One command takes a few hundred nanoseconds; a batch of them per timing
// keeps the clock's own cost out of the ratio.
constexpr int kCommandBatch = 200;

// The floor is what any implementation has to do for "0.10" | "1.2": two
// conversions in the "C" locale, the fit's log and square root, two powers
// and the label's two decimals, written inline with nothing around them.
void BM_EvaluateRatioTexts(benchmark::State& state)
{
  const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
  const char* radiusRatioText = "0.10";
  const char* diameterRatioText = "1.2";
  RunPaired(
      state, kCommandBatch,
      [&] {
        CalculateOutcome outcome = EvaluateRatioTexts(radiusRatioText, diameterRatioText);
        benchmark::DoNotOptimize(outcome);
      },
      [&] {
        benchmark::DoNotOptimize(radiusRatioText);
        benchmark::DoNotOptimize(diameterRatioText);
        const double r = strtod_l(radiusRatioText, nullptr, classic);
        const double x = strtod_l(diameterRatioText, nullptr, classic);
        const double logX = std::log(x);
        const double a = (0.806683239 - 0.010667756 * (x / logX)) + 0.342511804 * (logX / x);
        const double b = (-0.287595623 - 0.021137436 * x) + 0.001099864 / logX;
        const double c = x / ((14.59448006 * x + 37.11501602) - 51.84367334 * std::sqrt(x));
        const double kt = (a * std::pow(r, b)) * std::pow(1 - r, c);
        char label[32];
        const auto result = std::to_chars(label, label + sizeof(label), static_cast<float>(kt),
                                          std::chars_format::fixed, 2);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(label);
      });
  freelocale(classic);
}

// The curve's 280 samples for D/d 1.2, against the same samples as two bare
// pow calls each with the same arguments.
void BM_CurveKtEvaluations(benchmark::State& state)
{
  KtCoefficients coefficients = ComputeKtCoefficients(1.2);
  RunPaired(
      state, 1,
      [&] {
        benchmark::DoNotOptimize(coefficients);
        double sum = 0;
        for (int sample = 1; sample <= kCurveSamples; sample++)
          sum += EvaluateKt(coefficients, CurveSampleRatio(sample));
        benchmark::DoNotOptimize(sum);
      },
      [&] {
        benchmark::DoNotOptimize(coefficients);
        double sum = 0;
        for (int sample = 1; sample <= kCurveSamples; sample++) {
          const double s = CurveSampleRatio(sample);
          sum += std::pow(s, coefficients.b) + std::pow(1 - s, coefficients.c);
        }
        benchmark::DoNotOptimize(sum);
      });
}

BENCHMARK(BM_EvaluateRatioTexts);
BENCHMARK(BM_CurveKtEvaluations);

constexpr RatioGoal kGoals[] = {
    {"EvaluateRatioTexts(0.10|1.2) / inline C library", "BM_EvaluateRatioTexts", 0},
    {"280 Kt evaluations / 560 bare pow", "BM_CurveKtEvaluations", 0},
};

}  // namespace

int main(int argc, char** argv)
{
  return RunWithRatios(argc, argv, kGoals);
}
