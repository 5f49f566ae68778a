#include "drawing/CoincidingCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/LabelLayout.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Extent {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  float top = std::numeric_limits<float>::infinity();
  float bottom = -std::numeric_limits<float>::infinity();
  bool Empty() const { return left > right; }
};

Extent ExtentOf(const std::vector<PixelPoint>& points)
{
  Extent extent;
  for (const PixelPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      continue;
    extent.left = std::min(extent.left, p.x);
    extent.right = std::max(extent.right, p.x);
    extent.top = std::min(extent.top, p.y);
    extent.bottom = std::max(extent.bottom, p.y);
  }
  return extent;
}

}  // namespace

void ColumnYs(const std::vector<PixelPoint>& points, int first, int count, std::vector<float>& ys)
{
  ys.assign(static_cast<size_t>(std::max(count, 0)), kNaN);
  size_t at = 0;
  auto finite = [](const PixelPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  const PixelPoint* previous = nullptr;
  for (int c = 0; c < count; c++) {
    const float x = static_cast<float>(first + c);
    while (at < points.size() && (!finite(points[at]) || points[at].x < x)) {
      if (finite(points[at]))
        previous = &points[at];
      at++;
    }
    if (at == points.size())
      break;
    const PixelPoint& next = points[at];
    if (next.x == x)
      ys[static_cast<size_t>(c)] = next.y;
    else if (previous != nullptr)
      ys[static_cast<size_t>(c)] =
          previous->y + (next.y - previous->y) * ((x - previous->x) / (next.x - previous->x));
  }
}

// The sets are joined as found, each named by its first curve in the pile.
std::vector<size_t> CoincidingCurves(std::span<const std::vector<PixelPoint>> curves)
{
  std::vector<size_t> lead(curves.size());
  std::vector<Extent> extents;
  extents.reserve(curves.size());
  for (size_t i = 0; i < curves.size(); i++) {
    lead[i] = i;
    extents.push_back(ExtentOf(curves[i]));
  }
  auto root = [&](size_t i) {
    while (lead[i] != i)
      i = lead[i];
    return i;
  };
  // By the top row, so that each curve meets only those whose rows overlap.
  std::vector<size_t> order(curves.size());
  for (size_t i = 0; i < order.size(); i++)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return extents[a].top < extents[b].top; });
  std::vector<float> a;
  std::vector<float> b;
  for (size_t p = 0; p < order.size(); p++) {
    const size_t i = order[p];
    if (extents[i].Empty())
      continue;
    for (size_t q = p + 1; q < order.size(); q++) {
      const size_t j = order[q];
      if (extents[j].top > extents[i].top + 1)
        break;
      if (extents[j].Empty() || std::fabs(extents[j].left - extents[i].left) > 1 ||
          std::fabs(extents[j].right - extents[i].right) > 1 ||
          std::fabs(extents[j].bottom - extents[i].bottom) > 1 || root(i) == root(j))
        continue;
      const int first = static_cast<int>(std::ceil(std::max(extents[i].left, extents[j].left)));
      const int last = static_cast<int>(std::floor(std::min(extents[i].right, extents[j].right)));
      ColumnYs(curves[i], first, last - first + 1, a);
      ColumnYs(curves[j], first, last - first + 1, b);
      bool together = true;
      for (size_t c = 0; c < a.size() && together; c++)
        together = !(std::fabs(a[c] - b[c]) > 1);  // where either has no y, no gap
      if (together) {
        const size_t ri = root(i);
        const size_t rj = root(j);
        lead[std::max(ri, rj)] = std::min(ri, rj);
      }
    }
  }
  for (size_t i = 0; i < lead.size(); i++)
    lead[i] = root(i);
  return lead;
}

std::string SharedLabelText(std::span<const double> diameterRatios)
{
  if (diameterRatios.empty())
    return {};
  std::string text = CurveLabelText(diameterRatios.front());
  std::vector<std::string> shown{text.substr(4)};
  for (size_t i = 1; i < diameterRatios.size(); i++) {
    const std::string value = CurveLabelText(diameterRatios[i]).substr(4);
    if (std::find(shown.begin(), shown.end(), value) != shown.end())
      continue;
    shown.push_back(value);
    text += ", " + value;
  }
  return text;
}

