// A modal message with up to three buttons. Go, called from a window's thread,
// shows the alert over that window and blocks only that thread until a button
// is pressed; the rest of the program keeps running. The alert then destroys
// itself, and Go returns the pressed button's index (-1 if the application
// ended first).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/GraphicsDefs.h"
#include "platform/InterfaceDefs.h"

enum alert_type {
  B_EMPTY_ALERT = 0,
  B_INFO_ALERT = 1,
  B_IDEA_ALERT = 2,
  B_WARNING_ALERT = 3,
  B_STOP_ALERT = 4,
};
constexpr char B_ESCAPE = 0x1b;

enum button_width { B_WIDTH_AS_USUAL = 0, B_WIDTH_FROM_WIDEST = 1, B_WIDTH_FROM_LABEL = 2 };
enum button_spacing { B_EVEN_SPACING = 0, B_OFFSET_SPACING = 1 };

// The alert's text area; only its font can be changed.
class BTextView {
public:
  void SetFontAndColor(const BFont* font, uint32 mask = B_FONT_ALL,
                       const rgb_color* color = nullptr);
  const std::optional<BFont>& Font() const { return fFont; }

private:
  std::optional<BFont> fFont;
};

class BAlert {
public:
  BAlert(const char* title, const char* text, const char* button0,
         const char* button1 = nullptr, const char* button2 = nullptr,
         button_width width = B_WIDTH_AS_USUAL, button_spacing spacing = B_EVEN_SPACING,
         alert_type type = B_INFO_ALERT);

  BAlert(const BAlert&) = delete;
  BAlert& operator=(const BAlert&) = delete;

  int32 Go();
  BTextView* TextView() { return &fTextView; }
  // B_ESCAPE makes button index the one Escape (and closing the alert by
  // its title bar) presses; by default that is the last, the default one.
  void SetShortcut(int32 index, char key);

private:
  ~BAlert() = default;

  std::string fTitle;
  std::string fText;
  std::vector<std::string> fButtons;
  alert_type fType;
  int32 fEscapeButton = -1;  // the last
  BTextView fTextView;
};
