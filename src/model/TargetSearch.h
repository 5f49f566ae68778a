// The search behind "the smallest value that meets a target": given a factor
// as a function of one argument on a closed interval, and a target it must
// stay at or below (Kf) or at or above (a safety factor), it finds the
// smallest argument at which the target holds there and at every larger
// argument of the interval, then rounds that up to a number of decimals (four
// for r/d, two or three for a diameter). The factor is any function object;
// what it stands for and the texts are the callers'.
#pragma once

#include <functional>
#include <string>

// A closed interval of the argument, lowest <= highest, lowest > 0 (the grid
// is logarithmic).
struct SearchInterval {
  double lowest;
  double highest;
};

// Which side of the target passes: Kf <= target, or n >= target.
enum class TargetSide { kAtMost, kAtLeast };

enum class TargetReach {
  kFound,           // met from argument up to the interval's end
  kMetEverywhere,   // met on the whole interval: argument is its lowest end
  kNotReachable,    // not met at the interval's end: nothing found
  kEmptyInterval,   // lowest > highest (or not positive): nothing searched
};

struct TargetSearchResult {
  TargetReach reach;
  double argument;     // for kFound and kMetEverywhere
  double valueAtEnd;   // the factor at the interval's highest end (all but kEmptyInterval)
};

// The factor is called only inside the interval, ends included; a NaN it
// returns counts as not meeting the target. It is sampled at kSearchSamples
// + 1 points spaced evenly in log(argument), both ends among them; the last
// sample that fails and the one after it bound the last crossing, which is
// then bisected until the bracket is at most tolerance wide, its upper end
// (where the target holds) being the answer. A factor that steps (a fit with
// two sets of coefficients) or has a minimum inside the interval is handled
// as long as it does not cross the target twice within one grid step.
inline constexpr int kSearchSamples = 4096;
inline constexpr double kSearchTolerance = 1e-9;

bool MeetsTarget(double value, double target, TargetSide side);

TargetSearchResult SearchSmallestMeeting(const std::function<double(double)>& factor,
                                         SearchInterval interval, double target, TargetSide side,
                                         double tolerance = kSearchTolerance);

// The found argument rounded up to `decimals` decimals (k / 10^decimals, the
// double a text of that many decimals reads as) such that the target still
// holds there, stepping up by 10^-decimals while it does not; a value past
// the interval's end gives the end itself (atEnd). The argument must be a
// kFound or kMetEverywhere answer of the same factor and interval; decimals
// is 1 or more.
struct RoundedArgument {
  double value;
  bool atEnd;
  int decimals = 4;
};

RoundedArgument RoundUpMeeting(const std::function<double(double)>& factor,
                               SearchInterval interval, double target, TargetSide side,
                               double argument, int decimals = 4);

// The rounded argument as the text for a field: its decimals without
// trailing zeros ("0.0869", "0.1", "30.68"), or the interval's end as its
// shortest exact text ("0.3", "254").
std::string RoundedArgumentText(const RoundedArgument& rounded);
