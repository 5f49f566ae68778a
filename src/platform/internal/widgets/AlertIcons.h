// The icons of alerts: SVG drawings (src/platform/icons, built into the
// program) rendered at whatever pixel size is asked for, so that they are
// sharp at any scale and look the same on every desktop.
// Which icon an alert shows is decided by the alert; the style hands these
// out for Qt's message box icons.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the look,
// docs/kit.md the threads.
#pragma once

#include <QIcon>
#include <QStyle>

namespace BPrivate {

// The drawn icon for one of Qt's message box icons (SP_MessageBoxWarning,
// ...Information, ...Critical, ...Question); a null icon for any other.
QIcon AlertIcon(QStyle::StandardPixmap which);

}  // namespace BPrivate
