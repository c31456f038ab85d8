// LoadZipCode against what a program would do without it: a hash map from the text to the same
// answers, filled up front, and a copy of the answer into a result that is used again. Both look
// every listed code up in the same shuffled order, and a warmed-up lookup of either must allocate
// nothing. The last line of output is "speedup N.NN": the map's time per lookup over LoadZipCode's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Conversion.h"
#include "core/ZipLookup.h"
#include "tests/Allocations.h"
#include "tests/CityList.h"

namespace wendmoor {
namespace {

// Every listed code as a host passes it, in ascending order.
std::vector<Text> ListedCodes() {
  std::vector<Text> codes;
  for (const auto& row : test::CityList()) codes.emplace_back(row.first.begin(), row.first.end());
  return codes;
}

// The same codes in an order that follows no layout of the tables or of the map.
const std::vector<Text>& ShuffledCodes() {
  static const std::vector<Text> codes = [] {
    std::vector<Text> texts = ListedCodes();
    std::shuffle(texts.begin(), texts.end(), std::mt19937(10021));
    return texts;
  }();
  return codes;
}

using AnswerMap = std::unordered_map<Text, ZipLookupResult>;

// What LoadZipCode answers for each listed code, with the state abbreviated as it is stored,
// filled in the list's order as a program reading the list would.
const AnswerMap& Answers() {
  static const AnswerMap answers = [] {
    ZipLookup lookup;
    lookup.RestoreStateAbbreviated(kTrue);
    AnswerMap map;
    for (const Text& code : ListedCodes()) {
      lookup.LoadZipCode(code);
      const DecimalText area_code = lookup.AreaCode();
      map.emplace(code, ZipLookupResult{Text(lookup.City()), Text(lookup.State()),
                                        static_cast<std::int16_t>(ToInteger(area_code))});
    }
    return map;
  }();
  return answers;
}

// Runs `look_up` once on every code to warm up, then times it one code an iteration, and fails
// the benchmark if anything allocated while it was timed.
template <class LookUp>
void TimeLookups(benchmark::State& state, LookUp look_up) {
  const std::vector<Text>& codes = ShuffledCodes();
  for (const Text& code : codes) look_up(code);

  const std::size_t before = test::Allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    look_up(codes[next]);
    next = next + 1 == codes.size() ? 0 : next + 1;
  }
  const std::size_t allocated = test::Allocations() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated > 0) {
    const std::string error = std::to_string(allocated) + " allocations in " +
                              std::to_string(state.iterations()) + " warmed-up lookups";
    state.SkipWithError(error.c_str());
  }
}

void LoadZipCode(benchmark::State& state) {
  ZipLookup lookup;
  TimeLookups(state, [&](const Text& code) {
    lookup.LoadZipCode(code);
    benchmark::DoNotOptimize(lookup);
  });
}
BENCHMARK(LoadZipCode);

void HashMapFind(benchmark::State& state) {
  const AnswerMap& answers = Answers();
  const ZipLookupResult none;
  ZipLookupResult result;
  TimeLookups(state, [&](const Text& code) {
    const auto answer = answers.find(code);
    result = answer == answers.end() ? none : answer->second;
    benchmark::DoNotOptimize(result);
  });
}
BENCHMARK(HashMapFind);

// Shows the runs as the console reporter does, without colours for the sake of logs, and keeps
// each benchmark's times per lookup.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  SpeedupReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed_ = failed_ || run.error_occurred;
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) times_[name].push_back(run.GetAdjustedRealTime());
      if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedRealTime();
    }
  }

  bool failed() const { return failed_; }

  // The median of a benchmark's repetitions, which the library may have computed itself when it
  // shows only aggregates; 0 when the benchmark has not run.
  double Time(const std::string& name) {
    if (medians_.contains(name)) return medians_[name];
    std::vector<double>& times = times_[name];
    if (times.empty()) return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
  }

 private:
  bool failed_ = false;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace wendmoor

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  wendmoor::SpeedupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.failed()) return 1;

  const double core = reporter.Time("LoadZipCode");
  const double baseline = reporter.Time("HashMapFind");
  if (core > 0 && baseline > 0) {
    std::cout << "speedup " << std::fixed << std::setprecision(2) << baseline / core << '\n';
  }
  return 0;
}
