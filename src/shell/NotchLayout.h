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
inline constexpr const char* kNotchKtLineName = "lblKt";
inline constexpr const char* kNotchRadiusLineName = "lblR";
inline constexpr const char* kNotchRootLineName = "lblRootA";
inline constexpr const char* kNotchSensitivityLineName = "lblQ";
inline constexpr const char* kNotchKfLineName = "lblKf";
inline constexpr const char* kNotchBeyondLineName = "lblBeyond";
inline constexpr const char* kNotchBelowChartsLineName = "lblBelowCharts";
inline constexpr const char* kNotchChartName = "notchChart";

// The window's size: the main view's width, and below the same menu bar room
// for the result lines, two notes and the main chart's size.
inline constexpr float kNotchWindowWidth = 380;
inline constexpr float kNotchWindowHeight = 450;

// In the notch view.
inline constexpr FormPart kNotchBox = {kNotchBoxName, BRect(10, 10, 370, 420)};

// In the box.
inline constexpr float kNotchFieldDivider = 90;
inline constexpr FormPart kNotchDiameterField = {kNotchDiameterFieldName, BRect(10, 20, 200, 30)};
inline constexpr FormPart kNotchStrengthField = {kNotchStrengthFieldName, BRect(10, 40, 200, 50)};
inline constexpr FormPart kNotchCalculateButton = {kNotchCalculateName, BRect(230, 25, 340, 45)};
inline constexpr FormPart kNotchKtLine = {kNotchKtLineName, BRect(10, 70, 170, 80)};
inline constexpr FormPart kNotchRadiusLine = {kNotchRadiusLineName, BRect(10, 90, 170, 100)};
inline constexpr FormPart kNotchRootLine = {kNotchRootLineName, BRect(10, 110, 170, 120)};
inline constexpr FormPart kNotchSensitivityLine = {kNotchSensitivityLineName,
                                                   BRect(190, 70, 340, 80)};
inline constexpr FormPart kNotchKfLine = {kNotchKfLineName, BRect(190, 90, 340, 100)};
inline constexpr FormPart kNotchBeyondLine = {kNotchBeyondLineName, BRect(10, 130, 350, 140)};
// Two rows: the note is wider than the line in every language.
inline constexpr FormPart kNotchBelowChartsLine = {kNotchBelowChartsLineName,
                                                   BRect(10, 145, 350, 174)};
inline constexpr FormPart kNotchChart = {kNotchChartName, BRect(20, 180, 330, 390)};
