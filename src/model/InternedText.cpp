#include "model/InternedText.h"

#include <mutex>
#include <set>

// A set's nodes never move, so each text's characters stay where they are as
// others are added.
const char* InternedText(const std::string& text)
{
  static std::mutex mutex;
  static std::set<std::string> texts;
  const std::lock_guard<std::mutex> lock(mutex);
  return texts.insert(text).first->c_str();
}
