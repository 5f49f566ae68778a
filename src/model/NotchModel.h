// One model of a notched round shaft as a plain value: its identity, its
// geometry and load, its names, the published source of its fit, the nominal
// stress its Kt refers to, the D/d range it accepts, the chart's Kt axis, its
// sketch outline and file-name words, and the functions that prepare,
// evaluate and bound its fit; its alerts are built from its ranges
// (RangeAlerts). The Calculate command, the drawing and the shell work from
// this value alone; each model's own file fills one in, and NotchModels lists
// them in menu order.
#pragma once

#include <cstdint>

// The shape of the shaft at the notch. The Model menu puts a separator
// between neighbours of different geometry.
enum class Geometry { kShoulderFillet, kUGroove };

// Which load the sketch draws at the shaft's ends.
enum class LoadCase { kAxialForce, kBending, kTorsion };

// The chart's Kt axis: Kt 0 on the r/d axis, top on the chart's top edge
// 200 px higher, a tick (with its label) every tickStep from 0 up.
struct KtAxis {
  double top;
  double tickStep;
};

// The shoulder fillet's axis: Kt 0 to 4, 50 px per unit, a tick every 0.5.
inline constexpr KtAxis kShoulderFilletKtAxis = {4.0, 0.5};

// The U-groove's axis: grooves reach far higher Kt, so 0 to 8, 25 px per
// unit, a tick every 1.0.
inline constexpr KtAxis kUGrooveKtAxis = {8.0, 1.0};

// A closed interval of a ratio, lowest <= value <= highest.
struct RatioInterval {
  double lowest;
  double highest;
};

// The r/d range every load shares, 0 < r/d <= 0.30 (the lower end is open).
constexpr double kMaxRadiusRatio = 0.3;

// What a fit computes from D/d alone, once per command, so that the curve's
// samples only evaluate the part that depends on r/d. The meaning of the
// terms is the fit's own: the axial-force fit keeps its a, b and c, the
// polynomial fits keep t/d and 2t/D.
struct PreparedFit {
  double diameterRatio;
  double terms[3];
};

// How the sketch draws the shaft at the notch. A model carries it as data,
// so that a new geometry drawn like a known one (a flat bar's shoulder) needs
// no new case in the sketch.
enum class SketchOutline { kShoulderFillet, kUGroove };

// Written with designated initializers in each model's file; the members
// left out there keep the defaults given here.
struct NotchModel {
  // The model's stable key: messages between windows and calculation files
  // name the model by it, so it never changes once released. Unique in the
  // model list: "shoulder-bending".
  const char* identity;

  Geometry geometry;
  LoadCase load;

  // The four-character message code its Model menu item sends; unique in
  // the model list.
  uint32_t menuCommand;

  // Keys of the text lookup (TextKey), looked up by whoever shows them.
  const char* menuLabel;   // "Circular Sect. - Bending"
  const char* loadName;    // "bending": short, for sentences and labels
  const char* source;      // "Pilkey's polynomial for Peterson's Chart 3.10"
  const char* factorNote = nullptr;  // what Kt stands for, or where the fit departs, when
                                     // it needs saying (lines of at most 46 characters)

  // A formula, shown as it stands: "32M/(πd³)".
  const char* nominalStress;

  // The chart's Kt axis for this model's curves.
  KtAxis ktAxis;

  // The sketch's outline, and the words that name the model in a chart's
  // file name ("shoulder-bending" in "kt-shoulder-bending-Dd-1_2.png"),
  // unique in the model list.
  SketchOutline sketchOutline;
  const char* fileNameWords;

  // Checked after the shared r/d range; outside it, the D/d alert built from
  // it (RangeAlerts).
  RatioInterval diameterRange;

  // The fit's own range in t/r = (D - d) / (2 r), if it has one (the
  // axial-force fit has none: it covers the whole shared range). Outside it
  // the command shows the fit-range alert built from rangePlace (RangeAlerts):
  // where the notch is and its load, "at a shoulder under bending".
  bool hasStepRatioRange = false;
  RatioInterval stepRatioRange = {0.0, 0.0};
  const char* rangePlace = nullptr;

  // Precondition of all three: D/d inside diameterRange. evaluate and holds
  // also need 0 < r/d <= 0.30; evaluate is called only where holds is true.
  PreparedFit (*prepare)(double diameterRatio);
  double (*evaluate)(const PreparedFit& fit, double radiusRatio);
  bool (*holds)(const PreparedFit& fit, double radiusRatio);

  // The r/d interval in which the fit holds for this D/d, inside the shared
  // range; the lower end 0 stands for the shared range's open end.
  RatioInterval (*radiusInterval)(double diameterRatio);

  // How "About the models" names the fit's own ratio ("t/r" at a shoulder,
  // "h/r" at a groove), and the key of the note said once after the models
  // of this geometry (what t or h is, and anything the fits share).
  const char* stepRatioName;
  const char* geometryNote;

  // The key of the notch and its load in a sentence, as the notch factor's
  // copied line names them: "shoulder fillet in bending".
  const char* notchName;
};
