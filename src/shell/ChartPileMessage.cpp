#include "shell/ChartPileMessage.h"

#include <string>
#include <vector>

#include "shell/Messages.h"

namespace {

std::string Indexed(const char* name, size_t index)
{
  return std::string(name) + " " + std::to_string(index);
}

}  // namespace

BMessage ChartPileMessage(const ChartPile& pile)
{
  BMessage message(MSG_CHART_PILE);
  message.AddString("model", pile.Model().identity);
  const std::vector<ChartPile::Entry> entries = pile.Entries();
  message.AddInt32("count", static_cast<int32>(entries.size()));
  message.AddInt32("last", static_cast<int32>(pile.LastEntry()));
  for (size_t i = 0; i < entries.size(); i++) {
    message.AddDouble(Indexed("r/d", i).c_str(), entries[i].ratios.radiusRatio);
    message.AddDouble(Indexed("D/d", i).c_str(), entries[i].ratios.diameterRatio);
    message.AddDouble(Indexed("Kt", i).c_str(), entries[i].kt);
    message.AddBool(Indexed("extrapolated", i).c_str(), entries[i].belowChartsSmallestFillet);
  }
  return message;
}

std::optional<ChartPile> ChartPileFromMessage(const BMessage& message, NotchModelList models)
{
  std::string identity;
  int32 count = 0;
  int32 last = 0;
  if (message.FindString("model", &identity) != B_OK || message.FindInt32("count", &count) != B_OK ||
      message.FindInt32("last", &last) != B_OK || count < 0 || last < 0)
    return std::nullopt;
  const NotchModel* model = FindNotchModel(models, identity);
  if (model == nullptr)
    return std::nullopt;
  std::vector<ChartPile::Entry> entries;
  for (size_t i = 0; i < static_cast<size_t>(count); i++) {
    ChartPile::Entry entry{};
    if (message.FindDouble(Indexed("r/d", i).c_str(), &entry.ratios.radiusRatio) != B_OK ||
        message.FindDouble(Indexed("D/d", i).c_str(), &entry.ratios.diameterRatio) != B_OK ||
        message.FindDouble(Indexed("Kt", i).c_str(), &entry.kt) != B_OK ||
        message.FindBool(Indexed("extrapolated", i).c_str(), &entry.belowChartsSmallestFillet) !=
            B_OK)
      return std::nullopt;
    entries.push_back(entry);
  }
  ChartPile pile(*model);
  pile.Restore(entries, static_cast<size_t>(last));
  return pile;
}
