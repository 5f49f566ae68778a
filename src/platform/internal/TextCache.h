// A text that a widget shows and a window thread reads or sets. The GUI thread
// keeps it up to date on every edit; a window thread reads the copy instead of
// the widget, and a text it sets is stored here at once, so that reading it
// back never sees the older text while the widget catches up.
#pragma once

#include <mutex>
#include <string>

struct text_cache {
  std::string Get()
  {
    std::lock_guard lock(mutex);
    return text;
  }
  void Set(std::string value)
  {
    std::lock_guard lock(mutex);
    text = std::move(value);
  }

  std::mutex mutex;
  std::string text;
};
