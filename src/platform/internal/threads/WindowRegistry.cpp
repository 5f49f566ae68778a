#include "platform/internal/threads/WindowRegistry.h"

#include <algorithm>

#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

namespace {
thread_local BWindow* tCurrentWindow = nullptr;
}

BWindow* CurrentWindow()
{
  return tCurrentWindow;
}

void SetCurrentWindow(BWindow* window)
{
  tCurrentWindow = window;
}

WindowRegistry& WindowRegistry::Instance()
{
  static WindowRegistry registry;
  return registry;
}

void WindowRegistry::Add(BWindow* window, std::shared_ptr<WindowPort> port)
{
  std::lock_guard lock(fMutex);
  fRecords.push_back(std::make_unique<Record>(Record{window, std::move(port), {}}));
}

bool WindowRegistry::StartThread(BWindow* window, std::function<void()> body)
{
  std::lock_guard lock(fMutex);
  // A new window may reuse the address of one that has gone; only the live
  // record is this window's.
  for (auto& record : fRecords) {
    if (record->window == window && !record->gone && !record->thread.joinable()) {
      record->thread = std::thread(std::move(body));
      return true;
    }
  }
  return false;
}

void WindowRegistry::Forget(BWindow* window)
{
  std::lock_guard lock(fMutex);
  for (auto& record : fRecords) {
    if (record->window == window && !record->gone) {
      record->gone = true;
      return;
    }
  }
}

std::vector<BWindow*> WindowRegistry::QuitAll()
{
  std::vector<std::unique_ptr<Record>> records;
  {
    std::lock_guard lock(fMutex);
    records.swap(fRecords);
  }
  std::vector<BWindow*> neverShown;
  for (auto& record : records) {
    if (record->thread.joinable()) {
      record->port->Post({nullptr, nullptr, true});
      record->thread.join();
    } else if (!record->gone) {
      neverShown.push_back(record->window);
    }
  }
  return neverShown;
}

void WindowRegistry::JoinFinished()
{
  std::vector<std::unique_ptr<Record>> finished;
  {
    std::lock_guard lock(fMutex);
    auto split = std::stable_partition(fRecords.begin(), fRecords.end(),
                                       [](const auto& record) { return !record->gone; });
    std::move(split, fRecords.end(), std::back_inserter(finished));
    fRecords.erase(split, fRecords.end());
  }
  for (auto& record : finished) {
    if (record->thread.joinable())
      record->thread.join();
  }
}

bool WindowRegistry::HasLiveWindows()
{
  std::lock_guard lock(fMutex);
  return std::any_of(fRecords.begin(), fRecords.end(), [](const auto& r) { return !r->gone; });
}

}  // namespace BPrivate
