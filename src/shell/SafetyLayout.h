// The layout of the safety-factor window as one table: the names by which
// the view and tests find its parts, and their frames. Eight fields in two
// columns, the two pop-ups and Calculate! below them, the seventeen result
// lines in four columns and the fatigue diagram at the size its drawing is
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
inline constexpr float kSafetyWindowHeight = 630;

// In the safety view.
inline constexpr FormPart kSafetyBox = {kSafetyBoxName, BRect(10, 10, 556, 600)};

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

// The lines, 18 px apart, in four columns: the notch factors, the Marin
// factors, Se and the stresses, the five n (the widest, and one of them
// bold).
inline constexpr float kSafetyLineTop = 186;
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
inline constexpr FormPart kSafetyChart = {kSafetyChartName, BRect(20, 280, 526, 580)};
