// The grooved shaft under torsion: Pilkey's polynomial for a U-shaped
// circumferential groove (GroovePolynomial) as a notch model. Its Kt is the
// shear-stress factor (often written Kts), referred to the nominal shear
// stress 16T/(πd³) at the groove's root diameter d. Putting it in the model
// list is left to NotchModels.
#pragma once

#include "model/NotchModel.h"

const NotchModel& GrooveTorsionModel();
