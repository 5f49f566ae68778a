// The grooved shaft under axial force: Pilkey's polynomial for a U-shaped
// circumferential groove (GroovePolynomial) as a notch model, Kt referred to
// the nominal stress 4P/(πd²) at the groove's root diameter d. Putting it
// in the model list is left to NotchModels.
#pragma once

#include "model/NotchModel.h"

const NotchModel& GrooveForceModel();
