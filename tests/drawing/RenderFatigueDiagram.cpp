// Renders the fatigue diagram of the reference section under each criterion
// and in both unit systems into fatigue-<criterion>-<units>.png in the
// directory given (default: the current one), for looking at them; the
// language is the environment's (LANGUAGE=de for German).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FatigueDiagramFixture.h"
#include "model/SafetyChoices.h"
#include "platform/Application.h"
#include "platform/ViewExport.h"

int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path directory = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(directory);
  BApplication app("application/x-vnd.tarvex-render-fatigue");

  int failures = 0;
  const auto save = [&](BView* view, const std::string& name) {
    const std::string file = (directory / (name + ".png")).string();
    std::string error;
    if (WriteViewPng(view, file.c_str(), &error) == B_OK) {
      std::printf("%s\n", file.c_str());
    } else {
      std::fprintf(stderr, "render_fatigue_diagram: cannot write %s: %s\n", file.c_str(),
                   error.c_str());
      failures++;
    }
  };
  const char* criteria[] = {"goodman", "gerber", "asme", "soderberg"};
  for (const Criterion criterion : kCriteria) {
    for (const auto& [units, unitName] : {std::pair{UnitSystem::kMillimetreMegapascal, "mpa"},
                                          std::pair{UnitSystem::kInchKpsi, "kpsi"}}) {
      DiagramArea area;
      area.Show(ReferenceDiagramInput(criterion, units));
      save(&area, std::string("fatigue-") + criteria[static_cast<int>(criterion)] + "-" +
                      unitName);
    }
  }
  DiagramArea blank;
  blank.ShowBlank(UnitSystem::kMillimetreMegapascal);
  save(&blank, "fatigue-blank");
  return failures == 0 ? 0 : 1;
}
