// The model list as the menu, the messages, the file names and the alerts
// rely on it: properties every entry must have, whatever models the list
// holds, and the texts the alert templates build, pinned to the catalogs'
// keys.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "model/NotchModels.h"
#include "model/RangeAlerts.h"
#include "model/RatioText.h"
#include "model/TextTemplate.h"

namespace {

// --- Identity

TEST(NotchModels, EachModelHasItsOwnIdentityMenuCodeAndFileNameWords)
{
  std::set<std::string> identities;
  std::set<uint32_t> codes;
  std::set<std::string> fileNames;
  for (const NotchModel* model : NotchModels()) {
    SCOPED_TRACE(model->menuLabel);
    ASSERT_NE(model->identity, nullptr);
    // A key that files store: lower-case words joined by '-', nothing that
    // needs quoting.
    const std::string identity = model->identity;
    EXPECT_FALSE(identity.empty());
    EXPECT_EQ(identity.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos);
    EXPECT_TRUE(identities.insert(identity).second) << identity;
    EXPECT_TRUE(codes.insert(model->menuCommand).second);
    EXPECT_TRUE(fileNames.insert(model->fileNameWords).second) << model->fileNameWords;
    EXPECT_EQ(FindNotchModel(NotchModels(), identity), model);
  }
  EXPECT_EQ(FindNotchModel(NotchModels(), "no-such-model"), nullptr);
  EXPECT_EQ(FindNotchModel(NotchModels(), ""), nullptr);
}

// A model of a known geometry and load is found as itself, not as the
// model it shares them with.
TEST(NotchModels, ASecondModelOfTheSameGeometryAndLoadIsFoundByItsOwnIdentity)
{
  NotchModel twin = BendingModel();
  twin.identity = "shoulder-bending-twin";
  const NotchModel* const models[] = {&BendingModel(), &twin};
  EXPECT_EQ(FindNotchModel(models, "shoulder-bending"), &BendingModel());
  EXPECT_EQ(FindNotchModel(models, "shoulder-bending-twin"), &twin);
}

// --- The menu's order

TEST(NotchModels, ModelsOfOneGeometryStandTogetherAndTheFirstIsTheForceFit)
{
  const NotchModelList models = NotchModels();
  ASSERT_FALSE(models.empty());
  EXPECT_EQ(models.front(), &ForceModel());
  std::set<Geometry> closed;
  for (size_t i = 0; i < models.size(); i++) {
    SCOPED_TRACE(models[i]->menuLabel);
    EXPECT_EQ(closed.count(models[i]->geometry), 0u) << "a geometry's group comes back";
    if (i + 1 < models.size() && models[i + 1]->geometry != models[i]->geometry)
      closed.insert(models[i]->geometry);
  }
}

// --- The range alerts

// Each alert is built from its own model's ranges and names its notch and
// load; the fit-range alert fills in the interval the command computes.
TEST(NotchModels, EachAlertNamesItsOwnModelsRange)
{
  for (const NotchModel* model : NotchModels()) {
    SCOPED_TRACE(model->menuLabel);
    const AlertTexts diameter = DiameterRangeAlert(*model);
    EXPECT_STREQ(diameter.title, "D/d out of range");
    EXPECT_NE(std::strstr(diameter.message,
                          ("( " + RangeText(model->diameterRange, "D/d") + ")").c_str()),
              nullptr)
        << diameter.message;
    // Built again, the same key: the lookup and the catalogs see one text.
    EXPECT_EQ(DiameterRangeAlert(*model).message, diameter.message);

    const CalculateOutcome outside = EvaluateRatioTexts(
        *model, "0.1", ShortestText(model->diameterRange.highest * 1.5).c_str());
    EXPECT_EQ(outside.alert.message, diameter.message);

    if (!model->hasStepRatioRange)
      continue;
    const AlertTexts fit = FitRangeAlert(*model);
    EXPECT_STREQ(fit.title, "r/d out of range");
    EXPECT_NE(std::strstr(fit.message, model->rangePlace), nullptr) << fit.message;
    // D/d 1.2 at r/d 0.0001 lies below every fit's range.
    const CalculateOutcome below = EvaluateRatioTexts(*model, "0.0001", "1.2");
    ASSERT_EQ(below.kind, OutcomeKind::Alert);
    EXPECT_EQ(below.alert.message, fit.message);
    const RatioInterval interval = model->radiusInterval(1.2);
    const std::string filled = FillPlaceholders(fit.message, below.alertValues);
    EXPECT_NE(filled.find("For D/d 1.20 "), std::string::npos) << filled;
    EXPECT_NE(filled.find("<= r/d <= " + below.alertValues[2]), std::string::npos) << filled;
    EXPECT_LT(interval.lowest, interval.highest);
  }
}

// The templates build the texts the catalogs hold, byte for byte: the D/d
// alert of the force fit as it has always been, line feed included, and a
// fit-range alert.
TEST(NotchModels, TheTemplatesBuildTheCatalogsKeys)
{
  EXPECT_STREQ(DiameterRangeAlert(ForceModel()).message,
               "The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)");
  NotchModel narrow = BendingModel();
  narrow.diameterRange = {1.09, 2.0};
  EXPECT_STREQ(DiameterRangeAlert(narrow).message,
               "The value of D/d entered is out of validity range\n( 1.09 <= D/d <= 2)");
  EXPECT_STREQ(FitRangeAlert(BendingModel()).message,
               "For D/d %1 at a shoulder under bending the fit holds\nfor %2 <= r/d <= %3");
  EXPECT_STREQ(DiameterRangeAlert(ForceModel()).button, "Ok");
}

}  // namespace
