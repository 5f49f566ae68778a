// The font of every control: DejaVu Sans at 12 px, the face the form's frames
// were measured with. The application hands it to Qt once at start; views
// draw in be_plain_font instead.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the look,
// docs/kit.md the threads.
#pragma once

#include "platform/Font.h"

namespace BPrivate {

const BFont* ControlFont();

}  // namespace BPrivate
