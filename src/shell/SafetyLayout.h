// The layout of the safety-factor window as one table: the names by which
// the view and tests find its parts, and their frames. Eight fields in two
// columns, the two pop-ups and Calculate! below them, the design's row (target
// n, Smallest r, Smallest d), the seventeen result lines in four columns and the fatigue diagram at the size its drawing is
// made for; what each part shows is the view's.
#pragma once

#include "shell/FormLayout.h"

inline constexpr const char* kSafetyViewName = "SafetyView";
inline constexpr const char* kSafetyMenuBarName = "SafetyMenuBar";
inline constexpr const char* kSafetyBoxName = "Box_Safety";
inline constexpr const char* kSafetySurfaceFieldName = "popSurface";
inline constexpr const char* kSafetyReliabilityFieldName = "popReliability";
inline constexpr const char* kSafetyCalculateName = "btnN";
inline constexpr const char* kSafetyChartName = "fatigueDiagram";
inline constexpr const char* kSafetyTargetFieldName = "txtTargetN";
inline constexpr const char* kSafetySmallestRadiusName = "btnSmallestR";
inline constexpr const char* kSafetySmallestDiameterName = "btnSmallestD";

// The fields' names, in form order: d, Sut, Sy, T, Ma, Mm, Ta, Tm.
inline constexpr const char* kSafetyFieldNames[8] = {"txtD",  "txtSut", "txtSy", "txtT",
                                                     "txtMa", "txtMm",  "txtTa", "txtTm"};
// The lines' names, in the order of SafetyLineLabels.
inline constexpr const char* kSafetyLineNames[17] = {
    "lblKt", "lblKts", "lblKf", "lblKfs", "lblKa", "lblKb", "lblKc", "lblKd", "lblKe",
    "lblSe", "lblSa",  "lblSm", "lblNGoodman", "lblNGerber", "lblNAsme", "lblNSoderberg",
    "lblNYield"};

// The window: a box with 10 px around it below the menu bar.
inline constexpr float kSafetyWindowWidth = 567;
inline constexpr float kSafetyWindowHeight = 660;

// In the safety view.
inline constexpr FormPart kSafetyBox = {kSafetyBoxName, BRect(10, 10, 556, 630)};

// In the box: the fields 24 px apart, d to T on the left, the moments and
// torques on the right; the dividers leave room for "Ma (lbf·in) : ".
inline constexpr float kSafetyFieldDivider = 100;
inline constexpr float kSafetyFieldTop = 20;
inline constexpr float kSafetyFieldPitch = 24;
constexpr BRect SafetyFieldFrame(int index)
{
  const float left = index < 4 ? 10 : 280;
  const float top = kSafetyFieldTop + kSafetyFieldPitch * static_cast<float>(index % 4);
  return BRect(left, top, left + 240, top + 10);
}

// The pop-ups one under the other, wide enough for the longest surface in
// every language, and Calculate! beside them.
inline constexpr float kSafetyPopUpDivider = 120;
inline constexpr FormPart kSafetySurfaceField = {kSafetySurfaceFieldName,
                                                 BRect(10, 120, 390, 130)};
inline constexpr FormPart kSafetyReliabilityField = {kSafetyReliabilityFieldName,
                                                     BRect(10, 148, 390, 158)};
inline constexpr FormPart kSafetyCalculateButton = {kSafetyCalculateName,
                                                    BRect(410, 132, 520, 152)};

// The design's row under the pop-ups: the target's field as wide as the
// fields above it, and its two buttons, the first of which Return in the
// field presses; Calculate! stays apart from them.
inline constexpr FormPart kSafetyTargetField = {kSafetyTargetFieldName, BRect(10, 180, 250, 190)};
inline constexpr FormPart kSafetySmallestRadiusButton = {kSafetySmallestRadiusName,
                                                         BRect(280, 180, 390, 200)};
inline constexpr FormPart kSafetySmallestDiameterButton = {kSafetySmallestDiameterName,
                                                           BRect(410, 180, 520, 200)};

// The lines, 18 px apart, in four columns: the notch factors, the Marin
// factors, Se and the stresses, the five n (the widest, and one of them
// bold).
inline constexpr float kSafetyLineTop = 216;
inline constexpr float kSafetyLinePitch = 18;
constexpr BRect SafetyLineFrame(int index)
{
  struct Column {
    int first;
    float left;
    float right;
  };
  constexpr Column kColumns[] = {{0, 10, 105}, {4, 115, 200}, {9, 210, 335}, {12, 345, 536}};
  int column = 0;
  for (int i = 0; i < 4; i++) {
    if (index >= kColumns[i].first)
      column = i;
  }
  const float top =
      kSafetyLineTop + kSafetyLinePitch * static_cast<float>(index - kColumns[column].first);
  return BRect(kColumns[column].left, top, kColumns[column].right, top + 10);
}

// The diagram at the size FatigueDiagram draws for, 507 x 301, centred.
inline constexpr FormPart kSafetyChart = {kSafetyChartName, BRect(20, 310, 526, 610)};
