#include "model/TargetSearch.h"

#include <cmath>

#include "model/RatioText.h"

bool MeetsTarget(double value, double target, TargetSide side)
{
  // Written so that NaN fails either way.
  return side == TargetSide::kAtMost ? value <= target : value >= target;
}

namespace {

// Sample i of n on the logarithmic grid; the ends are the interval's own.
double GridPoint(SearchInterval interval, int i, int n)
{
  if (i <= 0)
    return interval.lowest;
  if (i >= n)
    return interval.highest;
  const double ratio = interval.highest / interval.lowest;
  return interval.lowest * std::pow(ratio, static_cast<double>(i) / n);
}

}  // namespace

TargetSearchResult SearchSmallestMeeting(const std::function<double(double)>& factor,
                                         SearchInterval interval, double target, TargetSide side,
                                         double tolerance)
{
  TargetSearchResult result{TargetReach::kEmptyInterval, 0.0, 0.0};
  if (!(interval.lowest > 0) || !(interval.lowest <= interval.highest))
    return result;

  auto meets = [&](double argument) { return MeetsTarget(factor(argument), target, side); };
  result.valueAtEnd = factor(interval.highest);
  if (!MeetsTarget(result.valueAtEnd, target, side)) {
    result.reach = TargetReach::kNotReachable;
    return result;
  }

  // From the end down to the last sample that fails.
  const int n = interval.lowest < interval.highest ? kSearchSamples : 0;
  int failing = -1;
  for (int i = n - 1; i >= 0; i--) {
    if (!meets(GridPoint(interval, i, n))) {
      failing = i;
      break;
    }
  }
  if (failing < 0) {
    result.reach = TargetReach::kMetEverywhere;
    result.argument = interval.lowest;
    return result;
  }

  // The bracket keeps a failing lower end and a meeting upper end.
  double below = GridPoint(interval, failing, n);
  double above = GridPoint(interval, failing + 1, n);
  while (above - below > tolerance) {
    const double middle = below + (above - below) / 2;
    if (middle <= below || middle >= above)
      break;  // no double between them
    if (meets(middle))
      above = middle;
    else
      below = middle;
  }
  result.reach = TargetReach::kFound;
  result.argument = above;
  return result;
}

RoundedArgument RoundUpMeeting(const std::function<double(double)>& factor,
                               SearchInterval interval, double target, TargetSide side,
                               double argument, int decimals)
{
  // k / 10^4 of two exact integers is the double nearest the decimal, the
  // value a text such as "0.0869" reads as. The product can land a hair on
  // either side of an integer, so the target is checked at the result and
  // the rounding steps up while it fails: 0.086867 gives 0.0869.
  const double scale = std::pow(10.0, decimals);
  double steps = std::ceil(argument * scale);
  // Within the met part of the interval one step is almost always enough; a
  // few more cover a value that lands a hair below an end. Past the end the
  // end itself is the answer, met by the search.
  for (int tries = 0; tries < 8; tries++, steps += 1) {
    const double value = steps / scale;
    if (value > interval.highest)
      break;
    if (value >= interval.lowest && MeetsTarget(factor(value), target, side))
      return {value, false, decimals};
  }
  return {interval.highest, true, decimals};
}

std::string RoundedArgumentText(const RoundedArgument& rounded)
{
  if (rounded.atEnd)
    return RoundTripText(rounded.value);
  // value is k / 10^decimals for an integer k; its digits come from k itself.
  long long unit = 1;
  for (int i = 0; i < rounded.decimals; i++)
    unit *= 10;
  const long long steps = std::llround(rounded.value * static_cast<double>(unit));
  std::string fraction = std::to_string(steps % unit);
  fraction.insert(0, static_cast<size_t>(rounded.decimals) - fraction.size(), '0');
  while (fraction.size() > 1 && fraction.back() == '0')
    fraction.pop_back();
  return std::to_string(steps / unit) + "." + fraction;
}
