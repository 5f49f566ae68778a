// The file name the save panel proposes for the notch-factor chart:
// "kf-<geometry>-<load>-Dd-<D/d>.png", D/d as its shortest decimal with '_'
// for the point, e.g. "kf-shoulder-bending-Dd-1_2.png"; without a result
// "kf-<geometry>-<load>.png".
#pragma once

#include <optional>
#include <string>

struct LoadModel;

std::string NotchChartFileName(const LoadModel& model, std::optional<double> diameterRatio);
