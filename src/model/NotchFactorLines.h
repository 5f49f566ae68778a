// The result lines of the notch-factor form, "Kt : 1.68", "r : 3.00 mm",
// "√a : 0.314 √mm", "q : 0.85" and "Kf : 1.58", written from the computed
// values with a '.' as the decimal point in any locale. Kt, q and Kf take
// the main window's rule for Kt; the decimals of r and sqrt(a) are the unit
// system's. Setting the labels is left to the window.
#pragma once

#include <string>

#include "model/NotchUnits.h"

// What one calculation of Kf gives, in the lengths of its unit system.
struct NotchFactorValues {
  double kt;                  // as the main window's model computed it
  double radius;              // r = (r/d) d
  double neuberConstantRoot;  // sqrt(a)
  double notchSensitivity;    // q
  double kf;
  bool beyondChartData;  // r past the charts behind the fit (4 mm, 0.16 in)
  // Kt extrapolated below the Kt charts' smallest fillet (t/r > 20).
  bool belowChartsSmallestFillet = false;
};

struct NotchFactorLines {
  std::string kt;
  std::string radius;
  std::string neuberConstantRoot;
  std::string notchSensitivity;
  std::string kf;
  // Key of the line that says r lies past the charts' data, or nullptr.
  const char* beyondCharts;
  // Key of the line that says Kt is extrapolated below the Kt charts'
  // smallest fillet (kBelowChartsNote), or nullptr. Both lines can apply.
  const char* belowCharts;
};

// Two decimals as the main window writes Kt: the value narrowed to float
// first, then rounded correctly ("1.68" for 1.6799). inf stays "inf".
std::string FactorText(double value);

// r with the unit system's decimals and its unit: "3.00 mm", "0.118 in".
std::string RadiusText(double radius, const NotchUnits& units);

NotchFactorLines FormatNotchFactorLines(const NotchFactorValues& values, const NotchUnits& units);

// The lines before a result: "Kt : 0.00", "r : 0.00 mm", "√a : 0.000 √mm",
// "q : 0.00", "Kf : 0.00", and no line about the charts.
NotchFactorLines BlankNotchFactorLines(const NotchUnits& units);
