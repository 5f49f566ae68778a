// The paper size the user's locale uses: Letter where its measurement
// system is the US one, A4 elsewhere; the PDF writer lays its pages out on
// it and the print dialog proposes it. Kit-internal (BPrivate).
#pragma once

#include <QLocale>
#include <QPageSize>

namespace BPrivate {

inline QPageSize::PageSizeId LocalePageSize()
{
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4;
}

}  // namespace BPrivate
