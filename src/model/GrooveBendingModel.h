// The grooved shaft under bending: Pilkey's polynomial for a U-shaped
// circumferential groove (GroovePolynomial) as a load model, Kt referred to
// the nominal stress 32M/(πd³) at the groove's root diameter d. Putting it
// in the model list is left to LoadModels.
#pragma once

#include "model/LoadModel.h"

const LoadModel& GrooveBendingModel();
