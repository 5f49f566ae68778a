// A text that a widget shows and a window thread reads or sets. The GUI thread
// keeps it up to date on every edit; a window thread reads the copy instead of
// the widget, and a text it sets is stored here at once, so that reading it
// back never sees the older text while the widget catches up. While such
// texts are on their way to the widget, the widget's own echo of them is not
// taken: after SetText("A") and SetText("B") the copy stays "B" even when the
// widget shows "A" for a moment. Showing the text is the control's business.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <mutex>
#include <string>

namespace BPrivate {

struct TextCache {
  std::string Get();
  void Set(std::string value);

  // A window thread's text, on its way to the widget.
  void SetPending(std::string value);
  // GUI thread: the widget has shown one pending text.
  void Delivered();
  // GUI thread: the widget's text changed; taken unless a newer one is coming.
  void FromWidget(std::string value);

  std::mutex mutex;
  std::string text;
  int pending = 0;
};

}  // namespace BPrivate
