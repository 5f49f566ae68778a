// Pilkey's polynomials for a round bar with a U-shaped circumferential
// groove of radius r, root diameter d and depth h = (D - d)/2, under axial
// force, bending and torsion. The form is the shoulder's with h in place of
// t (PilkeyPolynomial evaluates and bounds it), so this file holds only
// the three tables, their sources, and the evaluation of one set on its own
// that the set change at h/r = 2 is measured with. The notch models are left
// to GrooveForceModel, GrooveBendingModel and GrooveTorsionModel.
#pragma once

#include "model/PilkeyPolynomial.h"
#include "model/TextKey.h"

// W. D. Pilkey, D. F. Pilkey: Peterson's Stress Concentration Factors, 3rd
// ed., Wiley 2008, the polynomials printed with the charts of a bar of
// circular cross section with a U-shaped circumferential groove:
// Kt = C1 + C2 x + C3 x^2 + C4 x^3, x = 2h/D = (D/d - 1)/(D/d),
// Ci = a + b sqrt(h/r) + c h/r, one set up to h/r = 2 and one above. The
// copies disagree on the chart numbers, so none is named here.
//
// Every value was checked against two published copies:
// - amesweb.info, "Stress Concentration Factors for U-Shaped Circumferential
//   Groove" (amesweb.info/stress-concentration-factor-calculator/u-groove.aspx);
// - the calculator GWB2025/Stress-Concentration-Factors (index.html,
//   functions axialCoeffs, bendingCoeffs, torsionCoeffs).
// Both agree with all 72 values below. A third copy, R. Smith's R function
// stress.concentration.factor (2022, geometry "shaft_reg_U_groove"), agrees
// except that it prints the constant of C4 above h/r = 2 under torsion as
// +1.056; a fourth, iaggocapitanio1/shaftex (Shafton/shafton.py), prints it
// as -1.056 and slips elsewhere (+0.192 for C2 below 2 under torsion, 0.955
// for C1 above 2 under bending), so its values were only compared.

// Said once after the grooved models in "About the models": what h is, and
// that the two sets of each fit meet at h/r = 2 only within 4 % (bending
// 3.98 %, force 2.59 %, torsion 0.66 %, measured in docs/accuracy.md).
inline constexpr const char* kGrooveNote = TextKey(
    "h = (D - d)/2 is the depth of the groove; the\n"
    "fits' two sets of coefficients meet at h/r = 2\n"
    "only within 4 %: each curve is drawn as they\n"
    "give it, with its small step there.");

// Axial force, 0.1 <= h/r <= 50; Kt refers to 4P/(πd²).
inline constexpr PilkeyPolynomial kPilkeyGrooveForce = {
    {0.1, 50.0},
    2,
    {{
        {2.0,
         {{{0.89, 2.208, -0.094},
           {-0.923, -6.678, 1.638},
           {2.893, 6.448, -2.516},
           {-1.912, -1.944, 0.963}}}},
        {50.0,
         {{{1.037, 1.967, 0.002},
           {-2.679, -2.980, -0.053},
           {3.090, 2.124, 0.165},
           {-0.424, -1.153, -0.106}}}},
    }},
};

// Bending, 0.25 <= h/r <= 50; Kt refers to 32M/(πd³).
inline constexpr PilkeyPolynomial kPilkeyGrooveBending = {
    {0.25, 50.0},
    2,
    {{
        {2.0,
         {{{0.594, 2.958, -0.520},
           {0.422, -10.545, 2.692},
           {0.501, 14.375, -4.486},
           {-0.613, -6.573, 2.177}}}},
        {50.0,
         {{{0.965, 1.926, 0.0},
           {-2.773, -4.414, -0.017},
           {4.785, 4.681, 0.096},
           {-1.995, -2.241, -0.074}}}},
    }},
};

// Torsion, 0.25 <= h/r <= 50; Kt is the shear-stress factor Kts and refers
// to 16T/(πd³). The constant of C4 above h/r = 2 is -1.056, not the +1.056
// of the R copy: with -1.056 the two sets meet at h/r = 2 to within 0.66 %
// for every D/d where that h/r lies in the shared r/d range (up to 2.2);
// with +1.056 the upper set would rise by 2.112 x^3 and part from the lower
// by 27 % at D/d 2.2 and 53 % at D/d 3.
inline constexpr PilkeyPolynomial kPilkeyGrooveTorsion = {
    {0.25, 50.0},
    2,
    {{
        {2.0,
         {{{0.966, 1.056, -0.022},
           {-0.192, -4.037, 0.674},
           {0.808, 5.321, -1.231},
           {-0.567, -2.364, 0.566}}}},
        {50.0,
         {{{1.089, 0.924, 0.018},
           {-1.504, -2.141, -0.047},
           {2.486, 2.289, 0.091},
           {-1.056, -1.104, -0.059}}}},
    }},
};

// Kt from set 0 or 1 of a two-set table alone, whatever h/r the set is
// meant for: the two sides of the set change, for the accuracy report and
// the tests. Precondition: set < polynomial.setCount.
double EvaluateOneSet(const PilkeyPolynomial& polynomial, int set, const PreparedFit& fit,
                      double radiusRatio);
