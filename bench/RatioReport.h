// Paired measurement for the speed goals: a benchmark runs its subject and
// its floor in turns, in the same moments, so that load on the machine
// weighs on both alike; the ratio of their times is kept as a counter. After
// the run, RunWithRatios prints each goal's ratio over the repetitions
// (median, lowest, highest). What subjects and floors do is the callers'.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>

struct RatioGoal {
  const char* name;       // what the ratio says, for the table
  const char* benchmark;  // the paired benchmark's function name
  double limit;           // the goal: ratio at most this; 0 for none
};

// Each iteration runs subject batch times and floor batch times, the one
// or the other first in alternate iterations, and times each run of batch.
// setup runs before each run of the subject, untimed (to bring its state
// back to where each run starts).
template <typename Setup, typename Subject, typename Floor>
void RunPairedAfter(benchmark::State& state, int batch, Setup setup, Subject subject, Floor floor)
{
  using Clock = std::chrono::steady_clock;
  Clock::duration subjectTime{};
  Clock::duration floorTime{};
  bool subjectFirst = true;
  const auto timed = [batch](auto& work, Clock::duration& total) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < batch; i++)
      work();
    total += Clock::now() - start;
  };
  for (auto _ : state) {
    if (subjectFirst) {
      setup();
      timed(subject, subjectTime);
      timed(floor, floorTime);
    } else {
      timed(floor, floorTime);
      setup();
      timed(subject, subjectTime);
    }
    subjectFirst = !subjectFirst;
  }
  const double runs = static_cast<double>(state.iterations()) * batch;
  const auto nanoseconds = [](Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  };
  state.counters["subject_ns"] = nanoseconds(subjectTime) / runs;
  state.counters["floor_ns"] = nanoseconds(floorTime) / runs;
  state.counters["ratio"] = nanoseconds(subjectTime) / nanoseconds(floorTime);
}

template <typename Subject, typename Floor>
void RunPaired(benchmark::State& state, int batch, Subject subject, Floor floor)
{
  RunPairedAfter(state, batch, [] {}, subject, floor);
}

// Defaults to 15 repetitions, interleaved at random, unless the command line
// says otherwise. Returns 0 when every goal with a limit is met (by the
// median ratio), 1 otherwise.
int RunWithRatios(int argc, char** argv, std::span<const RatioGoal> goals);
