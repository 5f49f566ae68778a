// Where a Kt stops being a result: the fit gives Kt of 1000 or more only for a
// fillet far sharper than any chart covers (under axial force, r/d of a few
// 1e-9 and below). The check and the texts of its warning alert are here;
// calling it after the ratio checks, and showing the alert, are the
// command's and the shell's.
#pragma once

#include "model/AlertTexts.h"

// The first value that is not a result. The result label shows Kt narrowed
// to a float with two decimals, so a Kt just below it whose float lies at
// 999.995 or above would read "1000.00"; those count as 1000 or more too, and
// every result reads at most "999.99".
constexpr double kKtLimit = 1000;

// True when kt is not a result: its two-decimal text would read 1000.00 or
// more, or it is infinite or not a number.
bool KtAtOrAboveLimit(double kt);

// "r/d too small", with "For this D/d the fit gives Kt of 1000 or more:" and
// "the fillet is too sharp for it." on two lines, and "Ok": text keys.
const AlertTexts& KtLimitAlert();
