// The layout of the notch-factor window as one table, as FormLayout is the
// main window's: the names by which the view and tests find its parts and
// their frames. The chart area has the main chart's size, so that the Kt
// chart's frame and mapping serve it unchanged.
#pragma once

#include "shell/FormLayout.h"

inline constexpr const char* kNotchViewName = "NotchView";
inline constexpr const char* kNotchMenuBarName = "NotchMenuBar";
inline constexpr const char* kNotchBoxName = "Box_Notch";
inline constexpr const char* kNotchDiameterFieldName = "txtD";
inline constexpr const char* kNotchStrengthFieldName = "txtSut";
inline constexpr const char* kNotchCalculateName = "btnKf";
inline constexpr const char* kNotchTargetFieldName = "txtTargetKf";
inline constexpr const char* kNotchSmallestRadiusName = "btnSmallestR";
inline constexpr const char* kNotchKtLineName = "lblKt";
inline constexpr const char* kNotchRadiusLineName = "lblR";
inline constexpr const char* kNotchRootLineName = "lblRootA";
inline constexpr const char* kNotchSensitivityLineName = "lblQ";
inline constexpr const char* kNotchKfLineName = "lblKf";
inline constexpr const char* kNotchBeyondLineName = "lblBeyond";
inline constexpr const char* kNotchBelowChartsLineName = "lblBelowCharts";
inline constexpr const char* kNotchChartName = "notchChart";

// The window's size: the main view's width, and below the same menu bar room
// for the fields, the target's row, the result lines, two notes and the main
// chart's size.
inline constexpr float kNotchWindowWidth = 380;
inline constexpr float kNotchWindowHeight = 480;

// In the notch view.
inline constexpr FormPart kNotchBox = {kNotchBoxName, BRect(10, 10, 370, 450)};

// In the box.
inline constexpr float kNotchFieldDivider = 90;
inline constexpr FormPart kNotchDiameterField = {kNotchDiameterFieldName, BRect(10, 20, 200, 30)};
inline constexpr FormPart kNotchStrengthField = {kNotchStrengthFieldName, BRect(10, 40, 200, 50)};
inline constexpr FormPart kNotchCalculateButton = {kNotchCalculateName, BRect(230, 25, 340, 45)};
// The target's row, apart from d and Sut: its field and its button, which
// Return in the field presses.
inline constexpr FormPart kNotchTargetField = {kNotchTargetFieldName, BRect(10, 70, 200, 80)};
inline constexpr FormPart kNotchSmallestRadiusButton = {kNotchSmallestRadiusName,
                                                        BRect(230, 70, 340, 90)};
inline constexpr FormPart kNotchKtLine = {kNotchKtLineName, BRect(10, 100, 170, 110)};
inline constexpr FormPart kNotchRadiusLine = {kNotchRadiusLineName, BRect(10, 120, 170, 130)};
inline constexpr FormPart kNotchRootLine = {kNotchRootLineName, BRect(10, 140, 170, 150)};
inline constexpr FormPart kNotchSensitivityLine = {kNotchSensitivityLineName,
                                                   BRect(190, 100, 340, 110)};
inline constexpr FormPart kNotchKfLine = {kNotchKfLineName, BRect(190, 120, 340, 130)};
inline constexpr FormPart kNotchBeyondLine = {kNotchBeyondLineName, BRect(10, 160, 350, 170)};
// Two rows: the note is wider than the line in every language.
inline constexpr FormPart kNotchBelowChartsLine = {kNotchBelowChartsLineName,
                                                   BRect(10, 175, 350, 204)};
inline constexpr FormPart kNotchChart = {kNotchChartName, BRect(20, 210, 330, 420)};
