// The layout of the window's content as one table: the name and the frame of
// each part of the form, the menu bar and the main view below it. TarvexView
// and TarvexWindow build from it, and so does the drawing tests' stand-in
// form; the shell's layout test checks the result against numbers written
// down apart. What each part is and does is the view's business.
#pragma once

#include "drawing/AreaNames.h"
#include "platform/Rect.h"

// The names by which tests find the form's parts. The two drawing areas are
// named in drawing/AreaNames.h, since the drawing's entry points look them
// up.
inline constexpr const char* kTarvexViewName = "TarvexView";
inline constexpr const char* kMenuBarName = "MenuBar";
inline constexpr const char* kBoxName = "Box_Tarvex";
inline constexpr const char* kRadiusRatioFieldName = "txt1";
inline constexpr const char* kDiameterRatioFieldName = "txt2";
inline constexpr const char* kResultLabelName = "lbl1";

struct FormPart {
  const char* name;  // null: found by no one
  BRect frame;       // in its parent's coordinates
};

// In the window: the menu bar along the top, whose last row is 18, and the
// main view right below it.
inline constexpr BRect kMenuBarFrame = BRect(0, 0, 10000, 18);
inline constexpr float kMenuBarHeight = 19;

// The main view's frame for a window frame: the window's size less the bar.
constexpr BRect MainViewFrame(BRect windowFrame)
{
  windowFrame.OffsetTo(BPoint(0, 0));
  windowFrame.top += kMenuBarHeight;
  return windowFrame;
}

// In the main view.
inline constexpr FormPart kFormBox = {kBoxName, BRect(10, 10, 370, 340)};

// In the box.
inline constexpr FormPart kRadiusRatioField = {kRadiusRatioFieldName, BRect(10, 20, 180, 30)};
inline constexpr FormPart kDiameterRatioField = {kDiameterRatioFieldName, BRect(10, 40, 180, 50)};
inline constexpr FormPart kResultLabel = {kResultLabelName, BRect(10, 70, 80, 80)};
inline constexpr FormPart kCalculateButton = {nullptr, BRect(90, 60, 180, 80)};
inline constexpr FormPart kChartArea = {kChartAreaName, BRect(20, 100, 330, 310)};
inline constexpr FormPart kSketchArea = {kSketchAreaName, BRect(210, 20, 340, 80)};
