// The messages by which the windows put a calculation together and take one
// apart: the main window asks each other window for its section and gets it
// back, and hands each its section from an opened file. A section travels as
// named values of the message. What a window keeps in its section is its
// own; what the main window does with them is its File menu's.
#pragma once

#include <optional>

#include "model/CalculationSections.h"
#include "platform/Message.h"

enum : uint32 {
  // To a window: answer with MSG_CALCULATION_SECTION to the messenger
  // "reply", with the same "request" (int32).
  MSG_CALCULATION_COLLECT = 'Ccol',
  // From a window: its section, with the "request" it answers.
  MSG_CALCULATION_SECTION = 'Csec',
  // To a window: take this section's texts, units and choices, and show or
  // hide as its "open" says.
  MSG_CALCULATION_RESTORE = 'Cres',
};

void AddSection(BMessage& message, const SectionState& section);
// The section message holds; none when its key is no window's or a value is
// missing.
std::optional<SectionState> FindSection(const BMessage& message);
