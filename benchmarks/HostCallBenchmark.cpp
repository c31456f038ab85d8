// What a host's whole call to the control costs, through COM as a host makes it: the Wendmoor.ocx
// beside this program is loaded with LoadLibrary and DllGetClassObject in a single-threaded
// apartment, one instance is created and its StateAbbreviated set True, as a form designer starts
// a new control. Every side looks each listed code up in one fixed shuffled order; the codes'
// BSTRs are made up front, so no side times their making. The output ends with
//
//   host call dual N ns (fastest N)
//   host call dual load N ns (fastest N)
//   host call dual getters N ns (fastest N)
//   host call dispatch N ns (fastest N)
//   host call dispatch load N ns (fastest N)
//   host call dispatch getters N ns (fastest N)
//   host call bstrs N ns (fastest N)
//
// each the median time per lookup of the repetitions and, in brackets, the fastest repetition's:
//
//   dual           What a compiled host does, through the function table: LoadZipCode, then
//                  City, State and AreaCode, then the three BSTRs freed.
//   dispatch       What a script does, through IDispatch::Invoke with the dispatch ids that
//                  GetIDsOfNames gave once: LoadZipCode as a method with the code as one VT_BSTR,
//                  then the three getters, each result cleared.
//   ... load       LoadZipCode alone, called the same way.
//   ... getters    Not timed: the whole call less LoadZipCode alone, the median less the median
//                  and the fastest less the fastest. It is the share of the three getters and of
//                  their BSTRs, made by the control and freed by the host.
//   bstrs          No call to the control: the host allocating three BSTRs as long as the code's
//                  three answers, then freeing them, as the getters and their caller do. It is the
//                  allocator's part of the getters' share.
//
// Before anything is timed, the function table must give every listed code its listed city, and
// both ways must give the whole answers of a few codes; if either fails, the program says so and
// ends with status 1 without timing anything, as it does if any call fails while timed.
//
// A repetition is as many whole passes over the codes as last about a tenth of a second; the
// repetitions of all the sides run in rounds, the sides in a new random order in each round, so
// that a change in the machine's load falls on every side alike.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Wendlore.h"
#include "control/Owners.h"
#include "tests/CityList.h"

namespace wendmoor {
namespace {

using Bstr = Owned<BSTR, SysFreeString>;

constexpr int kRepetitions = 15;
constexpr double kRepetitionSeconds = 0.1;

[[noreturn]] void Fail(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::exit(1);
}

std::string Hex(HRESULT code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
  return text;
}

void Require(HRESULT code, const std::string& what) {
  if (code != S_OK) Fail(what + " failed: " + Hex(code));
}

Bstr MakeBstr(std::string_view text) {
  const std::wstring wide(text.begin(), text.end());
  return Bstr(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
}

std::wstring_view View(BSTR text) { return {text, SysStringLen(text)}; }

// The control in its apartment, and what a host keeps of it.
struct Session {
  HMODULE module = nullptr;
  ComPtr<_Wendmoor> control;
  ComPtr<IDispatch> dispatch;
  DISPID load = 0;
  DISPID city = 0;
  DISPID state = 0;
  DISPID area_code = 0;
};

std::wstring BuiltControl() {
  wchar_t program[MAX_PATH];
  const DWORD size = GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring path(program, size);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"Wendmoor.ocx";
}

DISPID IdOf(IDispatch& dispatch, const wchar_t* name) {
  const Bstr owner(SysAllocString(name));
  BSTR names = owner.get();
  DISPID id = DISPID_UNKNOWN;
  Require(dispatch.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id), "GetIDsOfNames");
  return id;
}

void Open(Session& session) {
  const std::wstring path = BuiltControl();
  session.module = LoadLibraryW(path.c_str());
  if (!session.module) Fail("Cannot load Wendmoor.ocx beside the program");
  Require(OleInitialize(nullptr), "OleInitialize");
  const auto get_class_object = reinterpret_cast<decltype(DllGetClassObject)*>(
      reinterpret_cast<void*>(GetProcAddress(session.module, "DllGetClassObject")));
  if (!get_class_object) Fail("Wendmoor.ocx exports no DllGetClassObject");
  ComPtr<IClassFactory> factory;
  Require(get_class_object(CLSID_Wendmoor, IID_PPV_ARGS(factory.GetAddressOf())),
          "DllGetClassObject");
  Require(factory->CreateInstance(nullptr, IID_PPV_ARGS(session.control.GetAddressOf())),
          "CreateInstance");
  Require(session.control->put_StateAbbreviated(VARIANT_TRUE), "StateAbbreviated");
  // A script host asks for IDispatch, and then for each name's id once.
  Require(session.control.As(&session.dispatch), "QueryInterface for IDispatch");
  session.load = IdOf(*session.dispatch.Get(), L"LoadZipCode");
  session.city = IdOf(*session.dispatch.Get(), L"City");
  session.state = IdOf(*session.dispatch.Get(), L"State");
  session.area_code = IdOf(*session.dispatch.Get(), L"AreaCode");
}

void Close(Session& session) {
  session.dispatch.Reset();
  session.control.Reset();
  OleUninitialize();
  FreeLibrary(session.module);
}

// The lengths of a code's three answers, for the side that only allocates.
struct Lengths {
  std::uint8_t city;
  std::uint8_t state;
  std::uint8_t area_code;
};

// What every side reads.
struct Inputs {
  Session* session;
  std::vector<Bstr> codes;  // Every listed code, shuffled.
  std::vector<Lengths> lengths;
};

// The two ways of calling, each LoadZipCode alone or followed by the three getters. Each returns
// the failed calls' codes or'ed together, S_OK when none failed, so that checking costs no branch.
HRESULT LoadThroughTable(_Wendmoor& control, BSTR code) {
  BSTR passed = code;  // The control reads it and never changes it.
  return control.LoadZipCode(&passed);
}

HRESULT GetThroughTable(_Wendmoor& control) {
  BSTR city = nullptr;
  BSTR state = nullptr;
  BSTR area_code = nullptr;
  const HRESULT status = control.City(&city) | control.State(&state) | control.AreaCode(&area_code);
  SysFreeString(city);
  SysFreeString(state);
  SysFreeString(area_code);
  return status;
}

HRESULT LoadThroughDispatch(IDispatch& dispatch, DISPID load, BSTR code) {
  VARIANT argument;
  argument.vt = VT_BSTR;
  argument.bstrVal = code;
  DISPPARAMS arguments = {&argument, nullptr, 1, 0};
  EXCEPINFO exception = {};
  UINT bad_argument = 0;
  // A call as a statement wants no result.
  return dispatch.Invoke(load, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr,
                         &exception, &bad_argument);
}

// A script that reads zip.City cannot tell a method from a property, so it asks for either.
HRESULT GetThroughDispatch(IDispatch& dispatch, DISPID id, VARIANT& result) {
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXCEPINFO exception = {};
  return dispatch.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                         &none, &result, &exception, nullptr);
}

HRESULT GetThroughDispatch(const Session& session) {
  HRESULT status = S_OK;
  for (const DISPID id : {session.city, session.state, session.area_code}) {
    VARIANT result;
    VariantInit(&result);
    status |= GetThroughDispatch(*session.dispatch.Get(), id, result);
    VariantClear(&result);
  }
  return status;
}

// The sides, each one pass over the codes.
HRESULT Dual(const Inputs& inputs) {
  _Wendmoor& control = *inputs.session->control.Get();
  HRESULT status = S_OK;
  for (const Bstr& code : inputs.codes) {
    status |= LoadThroughTable(control, code.get());
    status |= GetThroughTable(control);
  }
  return status;
}

HRESULT DualLoad(const Inputs& inputs) {
  _Wendmoor& control = *inputs.session->control.Get();
  HRESULT status = S_OK;
  for (const Bstr& code : inputs.codes) status |= LoadThroughTable(control, code.get());
  return status;
}

HRESULT Dispatch(const Inputs& inputs) {
  const Session& session = *inputs.session;
  HRESULT status = S_OK;
  for (const Bstr& code : inputs.codes) {
    status |= LoadThroughDispatch(*session.dispatch.Get(), session.load, code.get());
    status |= GetThroughDispatch(session);
  }
  return status;
}

HRESULT DispatchLoad(const Inputs& inputs) {
  const Session& session = *inputs.session;
  HRESULT status = S_OK;
  for (const Bstr& code : inputs.codes) {
    status |= LoadThroughDispatch(*session.dispatch.Get(), session.load, code.get());
  }
  return status;
}

HRESULT Bstrs(const Inputs& inputs) {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
  HRESULT status = S_OK;
  for (const Lengths& lengths : inputs.lengths) {
    BSTR city = SysAllocStringLen(kLetters, lengths.city);
    BSTR state = SysAllocStringLen(kLetters, lengths.state);
    BSTR area_code = SysAllocStringLen(kLetters, lengths.area_code);
    if (!city || !state || !area_code) status = E_OUTOFMEMORY;
    SysFreeString(city);
    SysFreeString(state);
    SysFreeString(area_code);
  }
  return status;
}

// The listed codes as a host passes them, in an order that follows no layout of the tables.
std::vector<Bstr> ShuffledCodes() {
  std::vector<Bstr> codes;
  for (const auto& row : test::CityList()) codes.push_back(MakeBstr(row.first));
  std::shuffle(codes.begin(), codes.end(), std::mt19937(10021));
  return codes;
}

// A code's city, state and area code.
using Answer = std::array<std::wstring, 3>;

// Through the function table, the BSTRs freed.
Answer TableAnswer(_Wendmoor& control) {
  constexpr std::pair<HRESULT (STDMETHODCALLTYPE _Wendmoor::*)(BSTR*), const char*> kGetters[] = {
      {&_Wendmoor::City, "City"}, {&_Wendmoor::State, "State"}, {&_Wendmoor::AreaCode, "AreaCode"}};
  Answer answer;
  for (std::size_t index = 0; index < answer.size(); ++index) {
    BSTR text = nullptr;
    Require((control.*kGetters[index].first)(&text), kGetters[index].second);
    const Bstr owner(text);
    answer[index] = View(text);
  }
  return answer;
}

// Through IDispatch, each result cleared.
Answer DispatchAnswer(const Session& session) {
  Answer answer;
  const std::array<DISPID, 3> ids = {session.city, session.state, session.area_code};
  for (std::size_t index = 0; index < ids.size(); ++index) {
    VARIANT result;
    VariantInit(&result);
    Require(GetThroughDispatch(*session.dispatch.Get(), ids[index], result), "Invoke a getter");
    const bool is_text = result.vt == VT_BSTR;
    if (is_text) answer[index] = View(result.bstrVal);
    VariantClear(&result);
    if (!is_text) Fail("A getter gives no text through IDispatch");
  }
  return answer;
}

// Fails unless both ways give these codes' whole answers.
void CheckAnswers(const Session& session) {
  const std::pair<std::string_view, Answer> expected[] = {
      {"10021", {L"New York", L"NY", L"0"}}, {"00501", {L"Holtsville", L"NY", L"516"}}};
  for (const auto& [code, answer] : expected) {
    const Bstr text = MakeBstr(code);
    const std::string shown(code);
    Require(LoadThroughTable(*session.control.Get(), text.get()), "LoadZipCode " + shown);
    if (TableAnswer(*session.control.Get()) != answer) {
      Fail("The function table gives a wrong answer for " + shown);
    }
    // Emptied first, so that what IDispatch gives cannot be left from the table's lookup.
    Require(LoadThroughTable(*session.control.Get(), nullptr), "LoadZipCode of nothing");
    Require(LoadThroughDispatch(*session.dispatch.Get(), session.load, text.get()),
            "Invoke LoadZipCode " + shown);
    if (DispatchAnswer(session) != answer) Fail("IDispatch gives a wrong answer for " + shown);
  }
}

// Fails unless the function table gives every code its listed city; keeps the answers' lengths.
std::vector<Lengths> CheckCities(const Inputs& inputs) {
  std::vector<Lengths> lengths;
  _Wendmoor& control = *inputs.session->control.Get();
  for (const Bstr& code : inputs.codes) {
    const std::wstring_view text = View(code.get());
    const std::string narrow(text.begin(), text.end());
    Require(LoadThroughTable(control, code.get()), "LoadZipCode " + narrow);
    const Answer answer = TableAnswer(control);
    const std::string listed = test::ListedCity(narrow);
    if (answer[0] != std::wstring(listed.begin(), listed.end())) {
      Fail("The function table gives a wrong city for " + narrow);
    }
    lengths.push_back({static_cast<std::uint8_t>(answer[0].size()),
                       static_cast<std::uint8_t>(answer[1].size()),
                       static_cast<std::uint8_t>(answer[2].size())});
  }
  return lengths;
}

double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER ticks;
    QueryPerformanceFrequency(&ticks);
    return static_cast<double>(ticks.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

struct Side {
  const char* name;
  HRESULT (*pass)(const Inputs& inputs);
  int passes;                       // In a repetition.
  std::vector<double> nanoseconds;  // Per lookup, of each repetition.
};

// Runs the side's passes of one repetition; gives the time per lookup.
double Repeat(Side& side, const Inputs& inputs) {
  const double start = Seconds();
  HRESULT status = S_OK;
  for (int pass = 0; pass < side.passes; ++pass) status |= side.pass(inputs);
  const double elapsed = Seconds() - start;
  Require(status, std::string("A call of the side ") + side.name);
  return elapsed * 1e9 /
         (static_cast<double>(side.passes) * static_cast<double>(inputs.codes.size()));
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

double Fastest(const std::vector<double>& times) { return std::ranges::min(times); }

void Print(const char* name, double median, double fastest) {
  std::printf("host call %s %.1f ns (fastest %.1f)\n", name, median, fastest);
}

int Run() {
  Session session;
  Open(session);
  CheckAnswers(session);
  Inputs inputs{&session, ShuffledCodes(), {}};
  inputs.lengths = CheckCities(inputs);

  std::vector<Side> sides = {{"dual", Dual, 1, {}},
                             {"dual load", DualLoad, 1, {}},
                             {"dispatch", Dispatch, 1, {}},
                             {"dispatch load", DispatchLoad, 1, {}},
                             {"bstrs", Bstrs, 1, {}}};
  // One pass of each warms it up and tells how many make a repetition.
  for (Side& side : sides) {
    const double seconds = Repeat(side, inputs) * 1e-9 * static_cast<double>(inputs.codes.size());
    side.passes = std::max(1, static_cast<int>(kRepetitionSeconds / seconds) + 1);
  }
  std::mt19937 random(501);
  std::vector<Side*> order;
  order.reserve(sides.size());
  for (Side& side : sides) order.push_back(&side);
  for (int round = 0; round < kRepetitions; ++round) {
    std::ranges::shuffle(order, random);
    for (Side* side : order) side->nanoseconds.push_back(Repeat(*side, inputs));
  }
  Close(session);

  std::printf("lookups %zu a pass, %d repetitions\n", inputs.codes.size(), kRepetitions);
  const auto line = [&](const Side& side) {
    Print(side.name, Median(side.nanoseconds), Fastest(side.nanoseconds));
  };
  const auto difference = [&](const char* name, const Side& whole, const Side& part) {
    Print(name, Median(whole.nanoseconds) - Median(part.nanoseconds),
          Fastest(whole.nanoseconds) - Fastest(part.nanoseconds));
  };
  line(sides[0]);
  line(sides[1]);
  difference("dual getters", sides[0], sides[1]);
  line(sides[2]);
  line(sides[3]);
  difference("dispatch getters", sides[2], sides[3]);
  line(sides[4]);
  return 0;
}

}  // namespace
}  // namespace wendmoor

int main() { return wendmoor::Run(); }
