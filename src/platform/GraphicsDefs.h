// Colours, fill patterns and the system colour table of the drawing kit.
// A pattern only selects which colour a stroke or fill uses; every operation
// of the application passes B_SOLID_HIGH.
#pragma once

#include "platform/SupportDefs.h"

struct rgb_color {
  uint8 red;
  uint8 green;
  uint8 blue;
  uint8 alpha;

  bool operator==(const rgb_color&) const = default;
};

// The view colour of an overlay (BView::SetViewColor): alpha 0.
inline constexpr rgb_color B_TRANSPARENT_COLOR = {0, 0, 0, 0};

struct pattern {
  uint8 data[8];
};

inline constexpr pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
inline constexpr pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};

enum color_which {
  B_PANEL_BACKGROUND_COLOR = 1,
  B_PANEL_TEXT_COLOR = 10,
  B_CONTROL_HIGHLIGHT_COLOR = 16,
};

// The colours of the desktop's panels; the panel background is (216, 216, 216).
// The highlight is the kit's look's selection colour (48, 140, 198): what a
// chosen item or selected text shows, and what a view marks a chosen thing in.
rgb_color ui_color(color_which which);
