#include "model/NotchUnits.h"

#include "model/TextKey.h"

namespace {

// The charts behind Shigley's fits (the figures of notch sensitivity against
// notch radius, with Eqs. 6-33 to 6-35) end at r = 4 mm, 0.16 in. A d of
// 10 m is far beyond any shaft these fits serve; the bound keeps r and its
// result lines to numbers that fit them.
constexpr NotchUnits kMillimetreMegapascal = {
    UnitSystem::kMillimetreMegapascal,
    TextKey("mm, MPa"),
    TextKey("d (mm) : "),
    TextKey("Sut (MPa) : "),
    TextKey("r beyond 4 mm: past the charts' data"),
    TextKey("d must be greater than 0\nand at most 10000 mm."),
    "mm",
    "\u221amm",
    "MPa",
    "32.0",
    "690.0",
    2,
    3,
    10000.0,
    4.0,
};

constexpr NotchUnits kInchKpsi = {
    UnitSystem::kInchKpsi,
    TextKey("in, kpsi"),
    TextKey("d (in) : "),
    TextKey("Sut (kpsi) : "),
    TextKey("r beyond 0.16 in: past the charts' data"),
    TextKey("d must be greater than 0\nand at most 393.7 in."),
    "in",
    "\u221ain",
    "kpsi",
    "1.25",
    "100.0",
    3,
    4,
    393.7,
    0.16,
};

}  // namespace

const NotchUnits& NotchUnitsOf(UnitSystem system)
{
  return system == UnitSystem::kInchKpsi ? kInchKpsi : kMillimetreMegapascal;
}
