// The names of the safety-factor form's choices: the Surface and Reliability
// pop-ups' items, the Criterion menu's items, and the shorter words the
// copied line uses for them and for the notch's geometry. Keys of the text
// lookup; looking them up is left to the shell.
#pragma once

#include "model/FatigueCriteria.h"
#include "model/NotchModel.h"
#include "model/MarinFactors.h"

inline constexpr Surface kSurfaces[] = {Surface::kGround, Surface::kMachinedOrColdDrawn,
                                        Surface::kHotRolled, Surface::kAsForged};
inline constexpr Surface kDefaultSurface = Surface::kMachinedOrColdDrawn;

inline constexpr Reliability kReliabilities[] = {
    Reliability::k50,    Reliability::k90,     Reliability::k95,      Reliability::k99,
    Reliability::k99_9,  Reliability::k99_99,  Reliability::k99_999,  Reliability::k99_9999,
};
inline constexpr Reliability kDefaultReliability = Reliability::k50;

inline constexpr Criterion kCriteria[] = {Criterion::kGoodman, Criterion::kGerber,
                                          Criterion::kAsmeElliptic, Criterion::kSoderberg};
inline constexpr Criterion kDefaultCriterion = Criterion::kGoodman;

const char* SurfaceLabel(Surface surface);          // "Machined or cold-drawn"
const char* SurfaceShortName(Surface surface);      // "machined"
const char* ReliabilityLabel(Reliability reliability);  // "99 %"
const char* CriterionLabel(Criterion criterion);    // "DE-Goodman"
const char* CriterionName(Criterion criterion);     // "Goodman"
const char* GeometryName(Geometry geometry);        // "shoulder fillet"
