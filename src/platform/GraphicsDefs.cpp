#include "platform/GraphicsDefs.h"

rgb_color ui_color(color_which which)
{
  switch (which) {
    case B_PANEL_BACKGROUND_COLOR:
      return {216, 216, 216, 255};
    case B_PANEL_TEXT_COLOR:
      return {0, 0, 0, 255};
    case B_CONTROL_HIGHLIGHT_COLOR:
      return {48, 140, 198, 255};
  }
  return {0, 0, 0, 255};
}
