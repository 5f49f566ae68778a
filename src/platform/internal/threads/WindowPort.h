// A window's message queue. The GUI thread and other windows post into it;
// the window's own thread takes messages out one at a time, in the order
// posted. It outlives the window (widgets hold it by shared pointer), so a
// late click after the window has quit is simply dropped. See docs/kit.md.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Message.h"

class BHandler;

namespace BPrivate {

struct WindowEnvelope {
  std::unique_ptr<BMessage> message;
  BHandler* target = nullptr;   // null: the window itself
  bool quitNow = false;         // the application is ending: no QuitRequested
};

struct WindowPort {
  // Any thread. False once the port is closed (the message is dropped).
  bool Post(WindowEnvelope envelope);
  // The window's thread: blocks until a message arrives; empty once closed.
  std::optional<WindowEnvelope> Next();
  // Drops what is queued and refuses what comes later.
  void Close();

  std::mutex mutex;
  std::condition_variable condition;
  std::deque<WindowEnvelope> queue;
  bool closed = false;
};

// Kit-internal message codes, handled before the window's MessageReceived.
constexpr uint32 kMsgRepaint = '_UPD';
// The first Show: the window draws its first frame, publishes it and only
// then has its widget shown, so that the first frame on screen is whole.
constexpr uint32 kMsgFirstFrame = '_FST';
// A Show or Hide asked for while the first frame is still on its way: it
// takes its turn behind it.
constexpr uint32 kMsgShow = '_SHO';
constexpr uint32 kMsgHide = '_HID';

}  // namespace BPrivate
