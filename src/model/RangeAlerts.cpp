#include "model/RangeAlerts.h"

#include "model/InternedText.h"
#include "model/RatioText.h"
#include "model/TextKey.h"

std::string RangeText(const RatioInterval& interval, const char* ratioName)
{
  return ShortestText(interval.lowest) + " <= " + ratioName + " <= " +
         ShortestText(interval.highest);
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
