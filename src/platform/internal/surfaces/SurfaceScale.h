// The device pixel ratio that new view surfaces are made at. The application
// sets it from the screen at start; surfaces read it when they are made and
// keep their own ratio afterwards.
// Kit-internal (namespace BPrivate); docs/desktops.md describes fractional
// scales, docs/kit.md the threads.
#pragma once

namespace BPrivate {

float SurfaceScale();
void SetSurfaceScale(float scale);

}  // namespace BPrivate
