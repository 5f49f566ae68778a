// The grooved shaft under axial force: Pilkey's polynomial for a U-shaped
// circumferential groove (GroovePolynomial) as a load model, Kt referred to
// the nominal stress 4P/(πd²) at the groove's root diameter d. Putting it
// in the model list is left to LoadModels.
#pragma once

#include "model/LoadModel.h"

const LoadModel& GrooveForceModel();
