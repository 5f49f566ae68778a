#include "RatioReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Repetitions {
  std::vector<double> ratio;
  std::vector<double> subjectNs;
  std::vector<double> floorNs;
};

// Keeps the counters of every repetition, by benchmark, while the console
// shows the usual table.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred)
        continue;
      Repetitions& kept = fRuns[run.run_name.function_name];
      kept.ratio.push_back(run.counters.at("ratio").value);
      kept.subjectNs.push_back(run.counters.at("subject_ns").value);
      kept.floorNs.push_back(run.counters.at("floor_ns").value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  const Repetitions* Find(const std::string& name) const
  {
    const auto found = fRuns.find(name);
    return found != fRuns.end() ? &found->second : nullptr;
  }

private:
  std::map<std::string, Repetitions> fRuns;
};

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int RunWithRatios(int argc, char** argv, std::span<const RatioGoal> goals)
{
  // The defaults go first so that the command line can override them.
  std::vector<char*> arguments{argv[0]};
  std::string repetitions = "--benchmark_repetitions=15";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  arguments.push_back(repetitions.data());
  arguments.push_back(interleaving.data());
  for (int i = 1; i < argc; i++)
    arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
    return 2;

  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool allMet = true;
  std::printf("\n%-52s %11s %11s %7s %7s %7s %5s\n", "goal: subject / floor (paired)",
              "subject ns", "floor ns", "ratio", "min", "max", "limit");
  for (const RatioGoal& goal : goals) {
    const Repetitions* kept = reporter.Find(goal.benchmark);
    if (kept == nullptr || kept->ratio.empty()) {
      std::printf("%-52s (not run)\n", goal.name);
      continue;
    }
    const double ratio = Median(kept->ratio);
    const auto [low, high] = std::minmax_element(kept->ratio.begin(), kept->ratio.end());
    std::printf("%-52s %11.0f %11.0f %7.3f %7.3f %7.3f", goal.name, Median(kept->subjectNs),
                Median(kept->floorNs), ratio, *low, *high);
    if (goal.limit > 0) {
      const bool met = ratio <= goal.limit;
      allMet = allMet && met;
      std::printf(" %5.2f  %s\n", goal.limit, met ? "met" : "NOT MET");
    } else {
      std::printf(" %5s\n", "-");
    }
  }
  return allMet ? 0 : 1;
}
