// How the fatigue diagram tells its curves apart: one colour per criterion
// from Okabe and Ito's palette for colour-blind readers ("Color Universal
// Design", 2002; the same eight colours in Wong, "Points of view: Color
// blindness", Nature Methods 8, 441, 2011), and a wider pen for the chosen
// criterion. Which curve is chosen is the caller's.
#pragma once

#include "model/FatigueCriteria.h"
#include "platform/GraphicsDefs.h"

// Okabe-Ito blue, vermillion, reddish purple and black: the four of the
// eight that keep clear of the panel grey (216, 216, 216) as lines and as
// label text (orange, sky blue and yellow are too light on it), and of the
// operating point's green (bluish green is too near it).
constexpr rgb_color kGoodmanBlue = {0, 114, 178, 255};
constexpr rgb_color kGerberVermillion = {213, 94, 0, 255};
constexpr rgb_color kAsmeReddishPurple = {204, 121, 167, 255};
constexpr rgb_color kSoderbergBlack = {0, 0, 0, 255};

constexpr rgb_color CriterionColor(Criterion criterion)
{
  switch (criterion) {
    case Criterion::kGoodman:
      return kGoodmanBlue;
    case Criterion::kGerber:
      return kGerberVermillion;
    case Criterion::kAsmeElliptic:
      return kAsmeReddishPurple;
    case Criterion::kSoderberg:
      return kSoderbergBlack;
  }
  return kSoderbergBlack;
}

// The chosen criterion's curve, and every other line of the diagram.
constexpr float kChosenCurvePenSize = 3;
constexpr float kDiagramPenSize = 1;
