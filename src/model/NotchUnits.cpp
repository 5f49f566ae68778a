#include "model/NotchUnits.h"

#include "model/TextKey.h"

namespace {

// The charts behind Shigley's fits (the figures of notch sensitivity against
// notch radius, with Eqs. 6-33 to 6-35) end at r = 4 mm, 0.16 in.
constexpr NotchUnits kMillimetreMegapascal = {
    UnitSystem::kMillimetreMegapascal,
    TextKey("mm, MPa"),
    TextKey("d (mm) : "),
    TextKey("Sut (MPa) : "),
    TextKey("r beyond 4 mm: past the charts' data"),
    "mm",
    "\u221amm",
    "MPa",
    "32.0",
    "690.0",
    2,
    3,
    4.0,
};

constexpr NotchUnits kInchKpsi = {
    UnitSystem::kInchKpsi,
    TextKey("in, kpsi"),
    TextKey("d (in) : "),
    TextKey("Sut (kpsi) : "),
    TextKey("r beyond 0.16 in: past the charts' data"),
    "in",
    "\u221ain",
    "kpsi",
    "1.25",
    "100.0",
    3,
    4,
    0.16,
};

}  // namespace

const NotchUnits& NotchUnitsOf(UnitSystem system)
{
  return system == UnitSystem::kInchKpsi ? kInchKpsi : kMillimetreMegapascal;
}
