// The main chart's pile as a message, for the chart window, which keeps a
// copy of its own: each window thread owns its pile, and none reads the
// other's. The message holds the model's identity and every entered point
// as the pile keeps it (doubles as computed, so the copy draws the same
// curves); what the receiver draws from it is its own business.
#pragma once

#include <optional>

#include "drawing/ChartPile.h"
#include "model/NotchModels.h"
#include "platform/Message.h"

// MSG_CHART_PILE with "model" (string), "count" and "last" (int32), and for
// each point i "r/d i", "D/d i", "Kt i" (doubles) and "extrapolated i"
// (bool).
BMessage ChartPileMessage(const ChartPile& pile);

// The pile the message describes, its model found in models; nothing for a
// message that names no model of the list or lacks a point's value.
std::optional<ChartPile> ChartPileFromMessage(const BMessage& message, NotchModelList models);
