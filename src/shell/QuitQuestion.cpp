/*
 * Keeps the answer in one atomic flag, which starts as false.
 */
#include "shell/QuitQuestion.h"

#include <atomic>

namespace {

std::atomic<bool> sAsks{false};

}  // namespace

void SetQuitAsksMainWindow(bool asks)
{
  sAsks.store(asks);
}

bool QuitAsksMainWindow()
{
  return sAsks.load();
}
