#include "platform/Font.h"

#include <QFontMetricsF>
#include <string>
#include <unordered_map>

#include "platform/internal/widgets/QtConvert.h"

using namespace BPrivate;

namespace {
// Views draw in a 10 px face, the size of the classic plain font; controls use
// the 12 px face the form's frames were measured with (ControlFont.h).
const BFont kPlainFont("DejaVu Sans", 10);
const BFont kFixedFont("DejaVu Sans Mono", 12, true);
}  // namespace

const BFont* be_plain_font = &kPlainFont;
const BFont* be_fixed_font = &kFixedFont;

BFont::BFont() : BFont(be_plain_font) {}

BFont::BFont(const BFont* font)
    : fFamily(font != nullptr ? font->fFamily : "DejaVu Sans"),
      fSize(font != nullptr ? font->fSize : 10),
      fFixed(font != nullptr && font->fFixed),
      fFace(font != nullptr ? font->fFace : B_REGULAR_FACE)
{
}

BFont::BFont(const char* family, float size, bool fixed)
    : fFamily(family != nullptr ? family : ""), fSize(size), fFixed(fixed)
{
}

void BFont::SetFace(uint16 face)
{
  if (face == B_REGULAR_FACE || face == B_BOLD_FACE)
    fFace = face;
}

float BFont::StringWidth(const char* text) const
{
  if (text == nullptr)
    return 0;
  // A repaint measures the same few labels every time; shaping them is most
  // of what drawing a label costs. The cache is per thread and kept small.
  // Its key is the font (family, the size's bits, fixed or not) and the
  // text, built in a buffer kept with it, so that a width found allocates
  // nothing and formats no number.
  struct WidthCache {
    std::unordered_map<std::string, float> widths;
    std::string key;
  };
  thread_local WidthCache cache;
  constexpr size_t kMaxCachedWidths = 512;
  std::string& key = cache.key;
  key.assign(fFamily);
  key += '\x1f';
  key.append(reinterpret_cast<const char*>(&fSize), sizeof fSize);
  key += fFixed ? 'f' : 'p';
  key += fFace == B_BOLD_FACE ? 'b' : 'r';
  key += text;
  if (auto found = cache.widths.find(key); found != cache.widths.end())
    return found->second;
  QFontMetricsF metrics(ToQFont(*this));
  const auto width = static_cast<float>(metrics.horizontalAdvance(QString::fromUtf8(text)));
  if (cache.widths.size() >= kMaxCachedWidths)
    cache.widths.clear();
  cache.widths.emplace(key, width);
  return width;
}

void BFont::GetHeight(font_height* height) const
{
  if (height == nullptr)
    return;
  const QFontMetricsF metrics(ToQFont(*this));
  height->ascent = static_cast<float>(metrics.ascent());
  height->descent = static_cast<float>(metrics.descent());
  height->leading = static_cast<float>(metrics.leading());
}
