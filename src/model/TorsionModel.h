// The torsion model: Pilkey's polynomial for Peterson's chart of a stepped
// round bar in torsion. Its Kt is the shear-stress factor (often written
// Kts), referred to the nominal shear stress 16T/(πd³) in the smaller
// diameter. The form is evaluated by PilkeyPolynomial.
#pragma once

#include "model/NotchModel.h"
#include "model/PilkeyPolynomial.h"

const NotchModel& TorsionModel();

// The coefficient table, for the accuracy report and the tests.
const PilkeyPolynomial& PilkeyTorsionPolynomial();
