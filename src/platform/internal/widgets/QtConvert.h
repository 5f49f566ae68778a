// Conversions from kit values to Qt values, for the kit's own sources. What
// the values mean (which font controls use, which colours a panel has) is
// decided elsewhere; this only translates.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <QColor>
#include <QFont>

#include "platform/Font.h"
#include "platform/GraphicsDefs.h"

namespace BPrivate {

inline QColor ToQColor(rgb_color color)
{
  return QColor(color.red, color.green, color.blue, color.alpha);
}

// Sizes are pixels, so that desktop font settings cannot change the form.
QFont ToQFont(const BFont& font);

}  // namespace BPrivate
