#include "platform/internal/surfaces/SurfaceScale.h"

namespace BPrivate {

namespace {
float gSurfaceScale = 1.0f;
}

float SurfaceScale()
{
  return gSurfaceScale;
}

void SetSurfaceScale(float scale)
{
  gSurfaceScale = scale > 0 ? scale : 1.0f;
}

}  // namespace BPrivate
