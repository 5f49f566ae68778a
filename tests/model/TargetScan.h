// The brute-force side of the target tables: a factor sampled evenly over a
// design's search interval, the sample nearest an argument, and the checks
// of a search's answer and of its rounding against the samples. What the
// targets are and how each design is asked for stay with each table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/TargetSearch.h"

struct Scan {
  std::vector<double> at;
  std::vector<double> value;
};

// count + 1 samples evenly spaced, both ends included, finer than the
// search's grid.
inline Scan BruteForce(const std::function<double(double)>& factor, SearchInterval interval,
                       int count)
{
  Scan scan;
  for (int i = 0; i <= count; i++) {
    const double x = i == count ? interval.highest
                                : interval.lowest + (interval.highest - interval.lowest) * i / count;
    scan.at.push_back(x);
    scan.value.push_back(factor(x));
  }
  return scan;
}

// The value at the first sample at or past x (x inside the interval).
inline double ValueNear(const Scan& scan, double x)
{
  const auto it = std::lower_bound(scan.at.begin(), scan.at.end(), x);
  return scan.value[static_cast<size_t>(it - scan.at.begin())];
}

// Written out here rather than taken from the search: Kf passes at or below
// its target, n at or above; NaN never passes.
inline bool Passes(double value, double target, TargetSide side)
{
  return side == TargetSide::kAtMost ? value <= target : value >= target;
}

// The search's answer as the samples give it, the answer lying above the
// last sample that fails: not reachable (with the last sample's value) when
// that is the last; met everywhere, from the interval's start, when none
// fails; else found above it, at or below the next sample, and passing.
// True when there is an argument whose rounding is to be checked next.
inline bool ExpectSearchAsScanned(const Scan& scan, const TargetSearchResult& search,
                                  SearchInterval interval,
                                  const std::function<double(double)>& factor, double target,
                                  TargetSide side)
{
  int lastFailing = -1;
  for (int i = static_cast<int>(scan.at.size()) - 1; i >= 0; i--) {
    if (!Passes(scan.value[static_cast<size_t>(i)], target, side)) {
      lastFailing = i;
      break;
    }
  }
  if (lastFailing == static_cast<int>(scan.at.size()) - 1) {
    EXPECT_EQ(search.reach, TargetReach::kNotReachable);
    EXPECT_EQ(search.valueAtEnd, scan.value.back());
    return false;
  }
  if (lastFailing < 0) {
    EXPECT_EQ(search.reach, TargetReach::kMetEverywhere);
    EXPECT_EQ(search.argument, interval.lowest);
    return search.reach == TargetReach::kMetEverywhere;
  }
  EXPECT_EQ(search.reach, TargetReach::kFound);
  EXPECT_GT(search.argument, scan.at[static_cast<size_t>(lastFailing)]);
  EXPECT_LE(search.argument, scan.at[static_cast<size_t>(lastFailing) + 1] + 1e-9);
  EXPECT_TRUE(Passes(factor(search.argument), target, side))
      << factor(search.argument) << " at " << search.argument;
  return search.reach == TargetReach::kFound;
}

// The rounded argument passes, as does every sample at or above it.
inline void ExpectPassingFrom(const Scan& scan, double from,
                              const std::function<double(double)>& factor, double target,
                              TargetSide side)
{
  EXPECT_TRUE(Passes(factor(from), target, side)) << factor(from) << " at " << from;
  for (size_t i = 0; i < scan.at.size(); i++) {
    if (scan.at[i] >= from) {
      ASSERT_TRUE(Passes(scan.value[i], target, side)) << "fails at " << scan.at[i];
    }
  }
}
