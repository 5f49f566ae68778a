#include "platform/Control.h"

#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"

using namespace BPrivate;

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
                   uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags),
      fLabel(label != nullptr ? label : ""),
      fLink(std::make_shared<ControlLink>())
{
  fLink->message.reset(message);
}

BControl::~BControl() = default;

void BControl::SetLabel(const char* label)
{
  fLabel = label != nullptr ? label : "";
  _LabelChanged();
}

void BControl::SetTarget(BHandler* target)
{
  std::lock_guard lock(fLink->mutex);
  fLink->target = target;
}
