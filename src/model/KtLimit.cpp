#include "model/KtLimit.h"

#include "model/TextKey.h"

namespace {

// Half a hundredth below the limit: a value from here up rounds to it with
// two decimals. No float lies within 1e-6 of 999.995 (their spacing there is
// 2^-14), so comparing the narrowed value in double decides every case.
constexpr double kFirstShownAsLimit = kKtLimit - 0.005;

constexpr AlertTexts kKtLimitAlert = {
    TextKey("r/d too small"),
    TextKey("For this D/d the fit gives Kt of 1000 or more:\n"
            "the fillet is too sharp for it."),
    TextKey("Ok"),
};

}  // namespace

// Written so that NaN, which fails every comparison, is not a result. Only a
// value below the limit is narrowed, so none overflows the float.
bool KtAtOrAboveLimit(double kt)
{
  if (!(kt < kKtLimit))
    return true;
  const double shown = static_cast<float>(kt);
  return !(shown < kFirstShownAsLimit);
}

const AlertTexts& KtLimitAlert()
{
  return kKtLimitAlert;
}
