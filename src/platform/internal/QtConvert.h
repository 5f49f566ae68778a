// Conversions from kit values to Qt values, for the kit's own sources.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/Font.h"
#include "platform/GraphicsDefs.h"

inline QColor ToQColor(rgb_color color)
{
  return QColor(color.red, color.green, color.blue, color.alpha);
}

// The font of every control: DejaVu Sans at 12 px.
const BFont* ControlFont();

// Sizes are pixels, so that desktop font settings cannot change the form.
QFont ToQFont(const BFont& font);
