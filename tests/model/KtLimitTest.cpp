// The Kt limit: which values are not a result, and where the axial-force fit
// reaches it. The edges are found here by bisection over r/d with the model
// and printf's rounding, not taken from the limit's own constant.
#include "model/KtLimit.h"
#include "model/NotchModels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The result's two decimals as printf writes them for the float the label
// shows.
std::string ShownKt(double kt)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(static_cast<float>(kt)));
  return text;
}

bool ShowsThousandOrMore(double kt)
{
  return std::isnan(kt) || std::strtod(ShownKt(kt).c_str(), nullptr) >= 1000;
}

struct ValueRow {
  double kt;
  bool atOrAbove;
  const char* what;
};

std::ostream& operator<<(std::ostream& out, const ValueRow& row)
{
  return out << row.what;
}

TEST(KtLimit, ValuesThatAreNotAResult)
{
  const ValueRow rows[] = {
      {1.5, false, "an ordinary Kt"},
      {999.99, false, "the largest result the label shows"},
      {999.994, false, "reads 999.99"},
      {999.999, true, "below 1000, but reads 1000.00"},
      {999.9951, true, "its float lies above 999.995 and reads 1000.00"},
      {1000, true, "the limit itself"},
      {1275.68, true, "D/d 3 at r/d 1e-9"},
      {9.07e104, true, "beyond the float range"},
      {std::numeric_limits<double>::infinity(), true, "infinite"},
      {std::numeric_limits<double>::quiet_NaN(), true, "not a number"},
  };
  for (const ValueRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    EXPECT_EQ(KtAtOrAboveLimit(row.kt), row.atOrAbove);
    // The table's claim about the text, checked with printf.
    EXPECT_EQ(ShowsThousandOrMore(row.kt), row.atOrAbove);
  }
}

TEST(KtLimit, AlertTexts)
{
  const AlertTexts& alert = KtLimitAlert();
  EXPECT_STREQ(alert.title, "r/d too small");
  EXPECT_STREQ(alert.message,
               "For this D/d the fit gives Kt of 1000 or more:\nthe fillet is too sharp for it.");
  EXPECT_STREQ(alert.button, "Ok");
}

// Positive doubles are ordered like their bit patterns, so halving the
// pattern interval ends on two neighbouring doubles.
template <typename Predicate>
std::pair<double, double> Bisect(double trueEnd, double falseEnd, Predicate predicate)
{
  std::uint64_t low = std::bit_cast<std::uint64_t>(trueEnd);
  std::uint64_t high = std::bit_cast<std::uint64_t>(falseEnd);
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (predicate(std::bit_cast<double>(middle)))
      low = middle;
    else
      high = middle;
  }
  return {std::bit_cast<double>(low), std::bit_cast<double>(high)};
}

TEST(KtLimit, TheForceFitReachesItAtTinyFillets)
{
  const NotchModel& force = *NotchModels()[0];
  ASSERT_EQ(force.load, LoadCase::kAxialForce);
  for (double diameterRatio : {1.01, 1.05, 1.2, 2.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "D/d " << diameterRatio);
    const PreparedFit fit = force.prepare(diameterRatio);
    const auto kt = [&](double radiusRatio) { return force.evaluate(fit, radiusRatio); };
    const double smallest = std::numeric_limits<double>::denorm_min();
    ASSERT_TRUE(ShowsThousandOrMore(kt(smallest)));
    ASSERT_FALSE(ShowsThousandOrMore(kt(0.001)));

    // The edge of what the label shows: the largest r/d that reads 1000.00 or
    // more alerts, the next double is a result that reads 999.99.
    const auto [tooSmall, result] =
        Bisect(smallest, 0.001, [&](double r) { return ShowsThousandOrMore(kt(r)); });
    EXPECT_TRUE(KtAtOrAboveLimit(kt(tooSmall))) << "r/d " << tooSmall;
    EXPECT_FALSE(KtAtOrAboveLimit(kt(result))) << "r/d " << result;
    EXPECT_EQ(ShownKt(kt(result)), "999.99");

    // The edge of Kt 1000 itself: the largest r/d with Kt 1000 or more alerts,
    // and so does the next, whose Kt lies a hair below 1000 but reads 1000.00.
    const auto [atLimit, belowLimit] =
        Bisect(smallest, 0.001, [&](double r) { return !(kt(r) < 1000); });
    EXPECT_GE(kt(atLimit), 1000);
    EXPECT_TRUE(KtAtOrAboveLimit(kt(atLimit)));
    EXPECT_LT(kt(belowLimit), 1000);
    EXPECT_TRUE(KtAtOrAboveLimit(kt(belowLimit)));
    EXPECT_LT(tooSmall, result);
    EXPECT_LT(atLimit, result);
  }
}

// The polynomial fits hold only from a t/r of at most 20, so their r/d
// intervals start far above the force fit's edge.
TEST(KtLimit, BendingAndTorsionNeverReachIt)
{
  for (const NotchModel* model : NotchModels()) {
    if (model->load == LoadCase::kAxialForce)
      continue;
    for (int step = 0; step <= 40; step++) {
      const double diameterRatio =
          model->diameterRange.lowest +
          (model->diameterRange.highest - model->diameterRange.lowest) * step / 40;
      SCOPED_TRACE(testing::Message() << model->loadName << ", D/d " << diameterRatio);
      const RatioInterval interval = model->radiusInterval(diameterRatio);
      ASSERT_GT(interval.lowest, 0);
      const PreparedFit fit = model->prepare(diameterRatio);
      ASSERT_TRUE(model->holds(fit, interval.lowest));
      EXPECT_FALSE(KtAtOrAboveLimit(model->evaluate(fit, interval.lowest)));
    }
  }
}

}  // namespace
