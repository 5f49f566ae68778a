// Helpers for tests that drive the kit's real widgets under Qt's offscreen
// platform: run the GUI thread until something holds, find the widget of a
// view, find and press alerts, and read published pixels.
#pragma once

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "platform/GraphicsDefs.h"

class BView;
class BWindow;

namespace kit_testing {

// How long a test waits for something that is bound to come: long enough for
// a sanitizer build on a machine loaded on every core, since the bound only
// tells a condition that never comes from a slow one.
inline constexpr int kWaitMs = 30000;

// Processes GUI events (and the kit's queue) until done() holds; false on
// timeout.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);

// Handles every Qt event queued in the GUI thread now, and every event that
// handling them queues in turn, without waiting for anything else to happen.
void FlushGuiEvents(int timeoutMs = kWaitMs);

// Waits until the window is at rest: it has handled every message posted to
// it so far, those its own handling posted (a repaint) and those the GUI
// thread posted meanwhile, and the GUI thread has done all the window handed
// it (texts, published frames) and handled the Qt events that queued. What
// has not happened then is not going to happen of itself: a check that
// something did not happen needs no pause after it.
void SettleWindow(BWindow* window, int timeoutMs = kWaitMs);

QWidget* WidgetOf(const BView* view);
QWidget* WindowWidgetOf(const BWindow* window);

// The alert box currently shown, if any.
QMessageBox* CurrentAlert();
QMessageBox* WaitForAlert(int timeoutMs = kWaitMs);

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
bool WaitUntilShown(const BView* view, int timeoutMs = kWaitMs);

// Runs work in the window's thread with the window locked, and waits for it
// (a window that does not answer within timeoutMs ends the test program).
void RunInWindow(BWindow* window, std::function<void()> work, int timeoutMs = kWaitMs);

// A menu title's or item's text as the user reads it: without the '&' that
// marks its trigger ("&&" stands for one '&').
QString MenuLabel(const QAction* action);
// The trigger Qt found in the action's text, as a lower-case letter; empty
// when it has none.
QString MenuTriggerOf(const QAction* action);

}  // namespace kit_testing
