#include "model/GroovePolynomial.h"

#include <cstddef>

double EvaluateOneSet(const PilkeyPolynomial& polynomial, int set, const PreparedFit& fit,
                      double radiusRatio)
{
  // A one-set copy takes the chosen set for every h/r, so the arithmetic
  // stays the one the models use.
  PilkeyPolynomial single = polynomial;
  single.setCount = 1;
  single.sets[0] = polynomial.sets[static_cast<std::size_t>(set)];
  return EvaluatePilkey(single, fit, radiusRatio);
}
