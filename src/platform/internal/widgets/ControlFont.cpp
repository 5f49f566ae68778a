#include "platform/internal/widgets/ControlFont.h"

namespace BPrivate {

namespace {
const BFont kControlFont("DejaVu Sans", 12);
}

const BFont* ControlFont()
{
  return &kControlFont;
}

}  // namespace BPrivate
