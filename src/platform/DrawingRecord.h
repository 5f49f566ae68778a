// A record of every drawing call one view receives, with its exact arguments.
// Tests compare it with the expected tables instead of reading pixels; a view
// that has no record attached pays nothing for the feature.
#pragma once

#include <string>
#include <vector>

#include "platform/GraphicsDefs.h"
#include "platform/Point.h"

enum class BDrawingOp {
  SetHighColor,
  SetLowColor,
  SetViewColor,
  SetFont,
  SetPenSize,    // size: the new pen size
  MovePenTo,
  StrokeLine,    // points: start, end (the two-point form)
  StrokeLineTo,  // points: end (from the pen; the pen moves there)
  StrokeBezier,  // points: the four control points
  FillTriangle,  // points: the three corners
  DrawString,    // points: the pen; text: the string
  BeginGroup,    // text: the group's name
  EndGroup,
};

struct BDrawingCall {
  BDrawingOp op;
  std::vector<BPoint> points;
  rgb_color color;     // the colour set (Set*Color) or the high colour in force
  std::string text;    // DrawString's text; SetFont's family
  float size = 0;      // SetFont's size, SetPenSize's size
  bool solidHigh = true;
};

using BDrawingRecord = std::vector<BDrawingCall>;
