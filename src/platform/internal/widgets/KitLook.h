// The kit's own look: the Fusion style, one light panel palette and the
// control font, set on every widget as it is first polished, so that neither
// a desktop's platform theme nor its font settings reach the form. Which
// widgets exist and where they sit is left to the kit's other sources.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the look.
#pragma once

#include <QFont>
#include <QPalette>

class QApplication;

namespace BPrivate {

// Sets the style and installs the look for every widget made from now on.
void InstallKitLook(QApplication& application);

// The palette of every widget and alert: panel grey windows and buttons,
// white fields, black text, in every colour group, whatever the desktop says.
QPalette KitPalette();

// The control font: DejaVu Sans at 12 px, or where that face is missing the
// nearest sans face at the largest size whose line is no higher. A window
// whose texts are then wider than their frames gets a smaller size of it
// when it is first shown (KitLook.cpp says why).
QFont KitControlFont();

// A widget that paints a one-line title of its own, kTitleIndent px in from
// its left edge with kTitlePadding px of panel around it, holds the title in
// this property, so that the fit of the font measures it too.
constexpr const char* kTitleProperty = "kitTitle";
constexpr int kTitleIndent = 8;
constexpr int kTitlePadding = 6;

}  // namespace BPrivate
