// Helpers for tests that drive the kit's real widgets under Qt's offscreen
// platform: run the GUI thread until something holds, find the widget of a
// view, find and press alerts, and read published pixels.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "platform/GraphicsDefs.h"

class BView;
class BWindow;

namespace kit_testing {

// Processes GUI events (and the kit's queue) until done() holds; false on
// timeout.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Processes GUI events for a short while, for things that must not happen.
void PumpFor(int milliseconds);

QWidget* WidgetOf(const BView* view);
QWidget* WindowWidgetOf(const BWindow* window);

// The alert box currently shown, if any.
QMessageBox* CurrentAlert();
QMessageBox* WaitForAlert(int timeoutMs = 10000);

// What the screen shows of a view: the pixels its window last published,
// with those of its overlays drawn over them.
// A view that has published nothing (yet) shows no pixel: kNoPixel.
inline constexpr rgb_color kNoPixel = {255, 0, 255, 0};
QImage PublishedImage(const BView* view);
rgb_color PublishedPixel(const BView* view, int x, int y);

// What the window shows in a view's rectangle: the pixels of its window's
// backing store (under the offscreen platform, an image), in device pixels;
// the image's device pixel ratio is the screen's. Null where the backing
// store is no image, and while the window has painted nothing.
QImage ShownPixels(const BView* view);
// Processes GUI events until the window shows what the view last published
// (a view that never drew publishes nothing: then until it shows anything).
bool WaitUntilShown(const BView* view, int timeoutMs = 10000);

// Runs work in the window's thread with the window locked, and waits for it.
void RunInWindow(BWindow* window, std::function<void()> work);

}  // namespace kit_testing
