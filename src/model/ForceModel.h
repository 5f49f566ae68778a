// The axial-force model: Tarvex's own curve fit (ForceFit) as a notch model,
// with the shared ranges and alerts it has always had. It adds nothing to
// the fit and changes none of its arithmetic.
#pragma once

#include "model/NotchModel.h"

const NotchModel& ForceModel();
