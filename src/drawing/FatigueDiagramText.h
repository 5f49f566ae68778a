// What the fatigue diagram says to a screen reader and as a saved file's
// title: the chosen criterion, the operating point and the five factors, as
// the result lines write them ("Fatigue diagram, DE-Goodman: operating point
// σ'm 51.5 MPa, σ'a 88.5 MPa; n Goodman 1.88, ..."). The words come through
// the lookup the caller gives; setting the description is the window's.
#pragma once

#include <string>

#include "drawing/FatigueDiagram.h"
#include "model/SafetyFactorText.h"
#include "model/TextKey.h"

// %1: the criterion's menu label; %2, %3: σ'm and σ'a with their unit;
// %4 to %7: n of Goodman, Gerber, ASME elliptic and Soderberg; %8: n yield.
constexpr const char* kFatigueDiagramDescriptionTemplate =
    TextKey("Fatigue diagram, %1: operating point \u03c3'm %2, \u03c3'a %3; n Goodman %4, "
            "Gerber %5, ASME elliptic %6, Soderberg %7, yield %8");

// Before any result.
constexpr const char* kBlankFatigueDiagramDescription =
    TextKey("Fatigue diagram, no operating point yet");

std::string DescribeFatigueDiagram(const TextLookup& lookup, const FatigueDiagramInput& input);
