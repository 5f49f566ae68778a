// A font as a value: family, face (regular or bold) and size in pixels. be_plain_font is the
// font views draw in unless told otherwise (DejaVu Sans, 10 px); be_fixed_font
// is the fixed-width face of texts that need aligned columns (DejaVu Sans
// Mono, 12 px). Views copy them and never share them.
#pragma once

#include <string>

#include "platform/InterfaceDefs.h"
#include "platform/SupportDefs.h"

// How far a font's glyphs reach above and below the baseline, in pixels.
struct font_height {
  float ascent;
  float descent;
  float leading;
};

class BFont {
public:
  BFont();
  BFont(const BFont* font);
  BFont(const char* family, float size, bool fixed = false);

  void SetSize(float size) { fSize = size; }
  float Size() const { return fSize; }
  const char* Family() const { return fFamily.c_str(); }
  bool IsFixed() const { return fFixed; }
  // B_REGULAR_FACE or B_BOLD_FACE; any other value leaves the face as it was.
  void SetFace(uint16 face);
  uint16 Face() const { return fFace; }

  // Width in pixels of text drawn in this font.
  float StringWidth(const char* text) const;
  void GetHeight(font_height* height) const;

  bool operator==(const BFont&) const = default;

private:
  std::string fFamily;
  float fSize;
  bool fFixed;
  uint16 fFace = B_REGULAR_FACE;
};

extern const BFont* be_plain_font;
extern const BFont* be_fixed_font;
