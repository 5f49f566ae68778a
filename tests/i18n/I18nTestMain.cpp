// The translation tests build the real window in one application object.
// Usage: i18n_tests LANGUAGE, where LANGUAGE names the catalog (po/de.po,
// po/fr.po, ...) whose texts the window must show; one without a catalog
// means English. The process locale comes from the environment, as for users.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ExpectedLanguage.h"
#include "platform/Application.h"

namespace {

std::string gExpectedLanguage;

}  // namespace

const std::string& ExpectedLanguage()
{
  return gExpectedLanguage;
}

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1)
    gExpectedLanguage = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BApplication app("application/x-vnd.brensa-tarvex");
  return RUN_ALL_TESTS();
}
