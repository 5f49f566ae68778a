#include "platform/internal/widgets/QtConvert.h"

#include <algorithm>
#include <cmath>

namespace BPrivate {

QFont ToQFont(const BFont& font)
{
  QFont qfont(QString::fromUtf8(font.Family()));
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size()))));
  qfont.setStyleHint(font.IsFixed() ? QFont::Monospace : QFont::SansSerif);
  qfont.setBold(font.Face() == B_BOLD_FACE);
  return qfont;
}

}  // namespace BPrivate
