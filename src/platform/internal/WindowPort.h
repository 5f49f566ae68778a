// A window's message queue. The GUI thread and other windows post into it;
// the window's own thread takes messages out one at a time. It outlives the
// window (widgets hold it by shared pointer), so a late click after the
// window has quit is simply dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Message.h"

class BHandler;

struct window_envelope {
  std::unique_ptr<BMessage> message;
  BHandler* target = nullptr;   // null: the window itself
  bool quitNow = false;         // the application is ending: no QuitRequested
};

struct window_port {
  bool Post(window_envelope envelope)
  {
    std::lock_guard lock(mutex);
    if (closed)
      return false;
    queue.push_back(std::move(envelope));
    condition.notify_one();
    return true;
  }

  // Blocks until a message arrives; empty once the port is closed.
  std::optional<window_envelope> Next()
  {
    std::unique_lock lock(mutex);
    condition.wait(lock, [&] { return closed || !queue.empty(); });
    if (queue.empty())
      return std::nullopt;
    window_envelope envelope = std::move(queue.front());
    queue.pop_front();
    return envelope;
  }

  void Close()
  {
    std::lock_guard lock(mutex);
    closed = true;
    queue.clear();
    condition.notify_all();
  }

  std::mutex mutex;
  std::condition_variable condition;
  std::deque<window_envelope> queue;
  bool closed = false;
};

// Kit-internal message codes, handled before the window's MessageReceived.
constexpr uint32 kMsgRepaint = '_UPD';
