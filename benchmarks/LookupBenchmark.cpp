// What a host does, LoadZipCode and then City, State and AreaCode, against what a program would do
// without the control: a hash map from the text to the same answers, filled up front, or a table
// of every five-digit code indexed by its number. Every side looks each listed code up in the
// same shuffled order and copies the city, the two-letter state and the area code's text into a
// result that it uses again, so a warmed-up lookup must allocate nothing on any side. The getters
// are called as the control ships them, compiled for size and not inline. LoadZipCode alone has a
// line of its own.
//
// A side fails, and the program with it, if anything allocates while it is timed, or if its warm-up
// gives any listed code another answer than the control's.
//
// The repetitions of all the benchmarks run interleaved at random, so that a change in the
// machine's load falls on every side alike. The output ends with the memory that each other side
// holds, and then
//
//   LoadZipCode alone, speedup unordered_map N.NN
//   fastest speedup unordered_map N.NN
//   fastest speedup flat_hash_map N.NN
//   fastest speedup table N.NN
//   speedup unordered_map N.NN
//   speedup flat_hash_map N.NN
//   speedup table N.NN
//
// each another side's time per lookup over the control's: over LoadZipCode's on the first line,
// over the host's work on the others; the ratio of the fastest repetitions on the "fastest" lines,
// of the medians elsewhere.
//
// With --instructions=SIDE alone (LoadZipCodeAlone, HostWithZipLookup, HostWithUnorderedMap,
// HostWithFlatHashMap or HostWithTable) it times nothing: it runs that side over the codes once to
// warm up and once more between callgrind's requests to start and stop counting, then prints
// "lookups N". Run under valgrind --tool=callgrind --instr-atstart=no, the profile's total is that
// one pass, the same figure from machine to machine; scripts/benchmark divides it by N.
#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "benchmarks/ShippedGetters.h"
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

// The same codes in an order that follows no layout of the tables or of the maps.
const std::vector<Text>& ShuffledCodes() {
  static const std::vector<Text> codes = [] {
    std::vector<Text> texts = ListedCodes();
    std::shuffle(texts.begin(), texts.end(), std::mt19937(10021));
    return texts;
  }();
  return codes;
}

// What a host keeps of a lookup.
struct Answer {
  Text City;
  Text State;
  Text AreaCode;

  bool operator==(const Answer&) const = default;
};

// How every side copies a text out, so that they differ only in how they find it. The copy reuses
// the room that `kept` has, so once it has held the longest text, keeping allocates nothing.
void Keep(TextView text, Text& kept) { kept.assign(text); }

// A lookup that gives the two-letter state, as every side's answers have it.
ZipLookup Abbreviating() {
  ZipLookup lookup;
  lookup.RestoreStateAbbreviated(kTrue);
  return lookup;
}

// What a host does with the control: looks the code up and keeps the three texts. Always inline,
// as a host would write it in place: a call of its own would add to the host's work.
[[gnu::always_inline]] inline void LookUpAndKeep(ZipLookup& lookup, const Text& code,
                                                 Answer& answer) {
  lookup.LoadZipCode(code);
  Keep(shipped::City(lookup), answer.City);
  Keep(shipped::State(lookup), answer.State);
  const DecimalText area_code = shipped::AreaCode(lookup);
  Keep(area_code, answer.AreaCode);
}

// What the lookup answers for the code that it was given last, in texts of their own.
Answer AnswerOf(const ZipLookup& lookup) {
  const DecimalText area_code = lookup.AreaCode();
  return {Text(lookup.City()), Text(lookup.State()), Text(area_code)};
}

// What the control answers for each code of ShuffledCodes(), in that order.
const std::vector<Answer>& ControlAnswers() {
  static const std::vector<Answer> answers = [] {
    ZipLookup lookup = Abbreviating();
    std::vector<Answer> all;
    for (const Text& code : ShuffledCodes()) {
      lookup.LoadZipCode(code);
      all.push_back(AnswerOf(lookup));
    }
    return all;
  }();
  return answers;
}

// The bytes that each map's answers hold, by the map's name, once it is filled.
std::map<std::string, std::size_t>& MapBytes() {
  static std::map<std::string, std::size_t> bytes;
  return bytes;
}

// What LoadZipCode answers for each listed code, with the state abbreviated, filled in the list's
// order as a program reading the list would.
template <class Map>
const Map& Answers(const std::string& name) {
  static const Map answers = [&] {
    const std::vector<Text> codes = ListedCodes();
    ZipLookup lookup = Abbreviating();
    const std::size_t before = test::LiveBytes();
    Map map;
    for (const Text& code : codes) {
      lookup.LoadZipCode(code);
      map.emplace(code, AnswerOf(lookup));
    }
    MapBytes()[name] = test::LiveBytes() - before;
    return map;
  }();
  return answers;
}

// What a programmer with the list would write without the control: a row for every number from
// 00000 to 99999, indexed by the number of a five-digit text, and each distinct name once in one
// block of UTF-16. The rows of the codes that the list does not hold give no city.
struct CodeTable {
  struct Row {
    std::uint32_t name_start = 0;
    std::uint8_t name_size = 0;
    std::uint8_t state = 0;      // Of `states`, whose first is "".
    std::uint8_t area_code = 0;  // Of `area_codes`, whose first is "0".
  };
  static_assert(sizeof(Row) == 8);

  std::vector<Row> rows = std::vector<Row>(100'000);
  Text names;
  std::vector<Text> states{u""};
  std::vector<Text> area_codes{u"0"};
};

// Filled from what LoadZipCode answers, as the maps are.
CodeTable FillTable(const std::vector<Text>& codes) {
  CodeTable table;
  std::map<Text, std::uint32_t> name_starts;
  const auto index_of = [](std::vector<Text>& texts, TextView text) {
    if (std::ranges::find(texts, text) == texts.end()) texts.emplace_back(text);
    return static_cast<std::uint8_t>(std::ranges::find(texts, text) - texts.begin());
  };
  ZipLookup lookup = Abbreviating();
  for (const Text& code : codes) {
    lookup.LoadZipCode(code);
    const Text city(lookup.City());
    const auto [name, added] =
        name_starts.try_emplace(city, static_cast<std::uint32_t>(table.names.size()));
    if (added) table.names += city;
    const DecimalText area_code = lookup.AreaCode();
    table.rows[std::stoul(std::string(code.begin(), code.end()))] = {
        name->second, static_cast<std::uint8_t>(city.size()),
        index_of(table.states, lookup.State()), index_of(table.area_codes, area_code)};
  }
  table.names.shrink_to_fit();
  return table;
}

const CodeTable& Table() {
  static const CodeTable table = [] {
    const std::vector<Text> codes = ListedCodes();  // Read before, as the maps' are.
    const std::size_t before = test::LiveBytes();
    CodeTable filled = FillTable(codes);
    MapBytes()["table"] = test::LiveBytes() - before;
    return filled;
  }();
  return table;
}

// Runs `look_up` once on every code to warm up, and gives the codes whose answer on that side, if
// it keeps one, differs from the control's.
template <class LookUp>
std::vector<Text> WarmUp(LookUp& look_up) {
  const std::vector<Text>& codes = ShuffledCodes();
  const std::vector<Answer>& expected = ControlAnswers();
  std::vector<Text> differing;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    look_up(codes[i]);
    if constexpr (requires { look_up.answer; }) {
      if (look_up.answer != expected[i]) differing.push_back(codes[i]);
    }
  }
  return differing;
}

// Warms `look_up` up, then times it one code an iteration. Fails the benchmark if any answer
// differs from the control's, or if anything allocated while it was timed.
template <class LookUp>
void TimeLookups(benchmark::State& state) {
  LookUp look_up;
  const std::vector<Text>& codes = ShuffledCodes();
  if (const std::vector<Text> differing = WarmUp(look_up); !differing.empty()) {
    const Text& first = differing.front();
    const std::string error = std::to_string(differing.size()) +
                              " codes answered otherwise than by the control, among them " +
                              std::string(first.begin(), first.end());
    state.SkipWithError(error.c_str());
    return;
  }

  const std::size_t before = test::Allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    look_up(codes[next]);
    next = next + 1 == codes.size() ? 0 : next + 1;
  }
  const std::size_t allocated = test::Allocations() - before;
  if (allocated > 0) {
    const std::string error = std::to_string(allocated) + " allocations in " +
                              std::to_string(state.iterations()) + " warmed-up lookups";
    state.SkipWithError(error.c_str());
  }
}

// Runs `look_up` once on every code to warm up, then once more with callgrind's instrumentation on,
// so that callgrind counts the instructions of exactly one pass; gives the number of lookups in it.
// Outside callgrind the requests do nothing.
template <class LookUp>
std::size_t CountLookups() {
  LookUp look_up;
  const std::vector<Text>& codes = ShuffledCodes();
  for (const Text& code : codes) look_up(code);
  CALLGRIND_START_INSTRUMENTATION;
  for (const Text& code : codes) look_up(code);
  CALLGRIND_STOP_INSTRUMENTATION;
  return codes.size();
}

// Adds the fastest and the slowest repetition to the library's mean, median, deviation and
// coefficient of variation. The fastest is the one that the machine's load disturbed least.
void ShowRange(benchmark::internal::Benchmark* benchmark) {
  benchmark->ComputeStatistics(
      "min", [](const std::vector<double>& times) { return std::ranges::min(times); });
  benchmark->ComputeStatistics(
      "max", [](const std::vector<double>& times) { return std::ranges::max(times); });
}

// The five sides. Each looks one code up as its caller would and keeps what it needs between
// lookups.
struct LoadZipCodeAlone {
  ZipLookup lookup;

  void operator()(const Text& code) {
    lookup.LoadZipCode(code);
    benchmark::DoNotOptimize(lookup);
  }
};

struct HostWithZipLookup {
  ZipLookup lookup = Abbreviating();
  Answer answer;

  void operator()(const Text& code) {
    LookUpAndKeep(lookup, code, answer);
    benchmark::DoNotOptimize(answer);
  }
};

template <class Map, const char* kName>
struct HostWithMap {
  const Map& answers = Answers<Map>(kName);
  const Answer none{u"", u"", u"0"};
  Answer answer;

  void operator()(const Text& code) {
    const auto found = answers.find(code);
    const Answer& stored = found == answers.end() ? none : found->second;
    Keep(stored.City, answer.City);
    Keep(stored.State, answer.State);
    Keep(stored.AreaCode, answer.AreaCode);
    benchmark::DoNotOptimize(answer);
  }
};

struct HostWithTable {
  const CodeTable& table = Table();
  ZipLookup fallback = Abbreviating();
  Answer answer;

  void operator()(const Text& code) {
    const auto is_digit = [](char16_t character) { return character >= u'0' && character <= u'9'; };
    if (code.size() == 5 && std::ranges::all_of(code, is_digit)) {
      std::uint32_t number = 0;
      for (const char16_t digit : code) number = number * 10 + (digit - u'0');
      const CodeTable::Row& row = table.rows[number];
      Keep(TextView(table.names).substr(row.name_start, row.name_size), answer.City);
      Keep(table.states[row.state], answer.State);
      Keep(table.area_codes[row.area_code], answer.AreaCode);
    } else {  // Any other text is the control's to answer.
      LookUpAndKeep(fallback, code, answer);
    }
    benchmark::DoNotOptimize(answer);
  }
};

constexpr char kUnorderedMap[] = "unordered_map";
constexpr char kFlatHashMap[] = "flat_hash_map";
using HostWithUnorderedMap = HostWithMap<std::unordered_map<Text, Answer>, kUnorderedMap>;
using HostWithFlatHashMap = HostWithMap<absl::flat_hash_map<Text, Answer>, kFlatHashMap>;

// Each side by the name that the output gives it: how to time it, and how to count it.
struct Side {
  const char* name;
  void (*time)(benchmark::State& state);
  std::size_t (*count)();
};
constexpr Side kSides[] = {
    {"LoadZipCodeAlone", TimeLookups<LoadZipCodeAlone>, CountLookups<LoadZipCodeAlone>},
    {"HostWithZipLookup", TimeLookups<HostWithZipLookup>, CountLookups<HostWithZipLookup>},
    {"HostWithUnorderedMap", TimeLookups<HostWithUnorderedMap>, CountLookups<HostWithUnorderedMap>},
    {"HostWithFlatHashMap", TimeLookups<HostWithFlatHashMap>, CountLookups<HostWithFlatHashMap>},
    {"HostWithTable", TimeLookups<HostWithTable>, CountLookups<HostWithTable>},
};

// Shows the runs as the console reporter does, without colours for the sake of logs, and keeps
// each benchmark's median and fastest time per lookup.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  SpeedupReporter() : ConsoleReporter(OO_Tabular) {}

  // Debian builds the library without NDEBUG, and the library then warns that it was built for
  // debugging. That says nothing of this program, which is optimised, so the line is left out.
  bool ReportContext(const Context& context) override {
    std::ostream& shown = GetErrorStream();
    std::ostringstream written;
    SetErrorStream(&written);
    const bool reported = ConsoleReporter::ReportContext(context);
    SetErrorStream(&shown);
    std::istringstream lines(written.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Library was built as DEBUG") == std::string::npos) shown << line << '\n';
    }
    return reported;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed_ = failed_ || run.error_occurred;
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) times_[name].push_back(run.GetAdjustedRealTime());
      if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedRealTime();
      if (run.aggregate_name == "min") fastest_[name] = run.GetAdjustedRealTime();
    }
  }

  bool failed() const { return failed_; }

  // The median and the fastest of a benchmark's repetitions, which the library computes itself
  // when there are several; 0 when the benchmark has not run.
  double Median(const std::string& name) {
    if (medians_.contains(name)) return medians_[name];
    std::vector<double>& times = times_[name];
    if (times.empty()) return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
  }
  double Fastest(const std::string& name) {
    if (fastest_.contains(name)) return fastest_[name];
    const std::vector<double>& times = times_[name];
    return times.empty() ? 0 : std::ranges::min(times);
  }

 private:
  bool failed_ = false;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
  std::map<std::string, double> fastest_;
};

// Prints "`label` `map`/`control`", unless a side has not run.
void PrintRatio(const std::string& label, double map, double control) {
  if (map > 0 && control > 0) std::cout << label << ' ' << map / control << '\n';
}

// The instructions mode: counts one side under callgrind, and prints how many lookups it made.
int CountSide(const std::string& name) {
  for (const Side& side : kSides) {
    if (name == side.name) {
      std::cout << "lookups " << side.count() << '\n';
      return 0;
    }
  }
  std::cerr << "No side is named " << name << '\n';
  return 2;
}

}  // namespace
}  // namespace wendmoor

int main(int argc, char** argv) {
  using wendmoor::PrintRatio;
  constexpr std::string_view kCount = "--instructions=";
  if (argc == 2 && std::string_view(argv[1]).starts_with(kCount)) {
    return wendmoor::CountSide(std::string(argv[1] + kCount.size()));
  }

  // Many short repetitions, interleaved, and shown as their mean, median, deviation,
  // coefficient of variation, fastest and slowest, unless the command line says otherwise after
  // these.
  std::string defaults[] = {"--benchmark_repetitions=30", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_display_aggregates_only=true"};
  std::vector<char*> arguments(argv, argv + argc);
  for (std::string& option : defaults) arguments.insert(arguments.begin() + 1, option.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  for (const wendmoor::Side& side : wendmoor::kSides) {
    benchmark::RegisterBenchmark(side.name, side.time)->Apply(wendmoor::ShowRange);
  }
  wendmoor::SpeedupReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.failed()) return 1;

  std::cout << std::fixed << std::setprecision(2);
  for (const auto& [name, bytes] : wendmoor::MapBytes()) {
    std::cout << "memory " << name << ' ' << static_cast<double>(bytes) / (1 << 20) << " MiB\n";
  }
  const double host_median = reporter.Median("HostWithZipLookup");
  const double host_fastest = reporter.Fastest("HostWithZipLookup");
  PrintRatio("LoadZipCode alone, speedup unordered_map", reporter.Median("HostWithUnorderedMap"),
             reporter.Median("LoadZipCodeAlone"));
  constexpr std::pair<const char*, const char*> kMaps[] = {
      {"unordered_map", "HostWithUnorderedMap"},
      {"flat_hash_map", "HostWithFlatHashMap"},
      {"table", "HostWithTable"}};
  for (const auto& [map, side] : kMaps) {
    PrintRatio(std::string("fastest speedup ") + map, reporter.Fastest(side), host_fastest);
  }
  for (const auto& [map, side] : kMaps) {
    PrintRatio(std::string("speedup ") + map, reporter.Median(side), host_median);
  }
  return 0;
}
