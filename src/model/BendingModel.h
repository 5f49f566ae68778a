// The bending model: Pilkey's polynomial for Peterson's chart of a stepped
// round bar in bending, Kt referred to the nominal stress 32M/(πd³) in the
// smaller diameter. The form is evaluated by PilkeyPolynomial.
#pragma once

#include "model/NotchModel.h"
#include "model/PilkeyPolynomial.h"

const NotchModel& BendingModel();

// The coefficient table, for the accuracy report and the tests.
const PilkeyPolynomial& PilkeyBendingPolynomial();
