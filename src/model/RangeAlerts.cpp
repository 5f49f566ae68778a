#include "model/RangeAlerts.h"

#include <charconv>

#include "model/InternedText.h"
#include "model/TextKey.h"

std::string ShortestDecimal(double value)
{
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string RangeText(const RatioInterval& interval, const char* ratioName)
{
  return ShortestDecimal(interval.lowest) + " <= " + ratioName + " <= " +
         ShortestDecimal(interval.highest);
}

AlertTexts DiameterRangeAlert(const NotchModel& model)
{
  const std::string message = "The value of D/d entered is out of validity range\n( " +
                              RangeText(model.diameterRange, "D/d") + ")";
  return {TextKey("D/d out of range"), InternedText(message), TextKey("Ok")};
}

AlertTexts FitRangeAlert(const NotchModel& model)
{
  const std::string message = std::string("For D/d %1 ") + model.rangePlace +
                              " the fit holds\nfor %2 <= r/d <= %3";
  return {TextKey("r/d out of range"), InternedText(message), TextKey("Ok")};
}
