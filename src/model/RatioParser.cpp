#include "model/RatioParser.h"

#include <cerrno>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// Made once and never freed: a "C" locale needs no data of its own, and
// creating it per call would cost more than the conversion.
locale_t ClassicLocale()
{
  static const locale_t sLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return sLocale;
}

}  // namespace

double ParseRatio(std::string_view text)
{
  // strtod_l needs a terminated string; the copy also keeps the conversion
  // from reading past the view. errno is restored because an overflow sets
  // it, and the conversion has no side effects to report.
  const std::string terminated(text);
  const int savedErrno = errno;
  const double value = strtod_l(terminated.c_str(), nullptr, ClassicLocale());
  errno = savedErrno;
  return value;
}
