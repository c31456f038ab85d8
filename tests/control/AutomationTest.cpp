// The members, through the function table and through IDispatch, with the control unregistered.
#include <string>
#include <vector>

#include "tests/CityList.h"
#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

using namespace std::string_view_literals;

// The doctest runner builds this fixture anew for each test case, so every case starts with its
// own control, while `result` and `exception` carry over between the calls within a case.
class Automation : public Host {
 protected:
  // The vector copies plain VARIANTs, so the caller still owns any string in them. A property put
  // must name its value DISPID_PROPERTYPUT: the comparison gives cNamedArgs 1 for a put, and 0
  // otherwise, when `put` is ignored.
  HRESULT Invoke(DISPID id, std::vector<VARIANT> values = {}, WORD flags = DISPATCH_METHOD) {
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS arguments = {values.data(), &put, values.size(), flags == DISPATCH_PROPERTYPUT};
    // Frees the previous call's string before the control writes over it, so a `result.bstrVal` is
    // good only until the next Invoke.
    VariantClear(&result);
    return control->Invoke(id, IID_NULL, 0, flags, &arguments, &result, &exception, nullptr);
  }

  std::string InvokeForText(DISPID id) {
    REQUIRE(Invoke(id) == S_OK);
    REQUIRE(result.vt == VT_BSTR);
    return Narrow(result.bstrVal);
  }

  ComPtr<_Wendmoor> control = Create();
  Variant result;
  EXCEPINFO exception = {};
};

// The type must match what `target` points to, which has to outlive the call. A null target is
// allowed and makes the null references tested below.
VARIANT Reference(VARTYPE type, void* target) {
  VARIANT reference = {};
  reference.vt = type | VT_BYREF;
  reference.byref = target;
  return reference;
}

TEST_CASE_FIXTURE(Automation, "the function table") {
  CHECK(Answer(control) == "||0");
  CHECK(Abbreviated(control) == VARIANT_FALSE);
  // Spaces around the code are accepted.
  CHECK(Load(control, " 00501 ") == S_OK);
  CHECK(Answer(control) == "Holtsville|New York|516");
  // A second instance is still empty, so a loaded code belongs to one instance.
  CHECK(Answer(Create()) == "||0");

  CHECK(control->put_StateAbbreviated(VARIANT_TRUE) == S_OK);
  CHECK(Answer(control) == "Holtsville|NY|516");
  // VARIANT_TRUE is -1, but another nonzero value is kept as given: 1 is read back as 1.
  CHECK(control->put_StateAbbreviated(1) == S_OK);
  CHECK(Abbreviated(control) == 1);

  // A null BSTR counts as an empty string, so loading it succeeds and clears the answer. A null
  // pointer to a BSTR is a different case and gives E_POINTER.
  BSTR null = nullptr;
  CHECK(control->LoadZipCode(&null) == S_OK);
  CHECK(Answer(control) == "||0");
}

TEST_CASE_FIXTURE(Automation, "every five-digit text gives its listed city through COM") {
  for (int code = 0; code < 100'000; ++code) {
    const std::string text = FiveDigits(code);
    BSTR city = nullptr;
    REQUIRE(Load(control, text) == S_OK);
    REQUIRE(control->City(&city) == S_OK);
    // REQUIRE stops at the first wrong city, and the message names its code.
    REQUIRE_MESSAGE(Take(city) == ListedCity(text), text);
  }
}

TEST_CASE_FIXTURE(Automation, "names give their dispatch ids, in any case") {
  const std::pair<const char*, DISPID> members[] = {{"City", kCity},
                                                    {"AREACODE", kAreaCode},
                                                    {"state", kState},
                                                    {"LoadZipCode", kLoadZipCode},
                                                    {"ShowAboutDialog", DISPID_ABOUTBOX},
                                                    {"StateAbbreviated", kStateAbbreviated},
                                                    {"County", DISPID_UNKNOWN}};
  for (const auto& [text, expected] : members) {
    const Bstr owner = MakeBstr(text);
    BSTR name = owner.get();
    // DISPID_UNKNOWN is not 0, so the County row also proves that a failed lookup writes the id.
    DISPID id = 0;
    CHECK(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &id) ==
          (expected == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK));
    CHECK(id == expected);
  }
}

TEST_CASE_FIXTURE(Automation, "IDispatch takes a code by value and by reference alike") {
  CHECK(Invoke(kStateAbbreviated, {Variant(VT_BOOL, -1)}, DISPATCH_PROPERTYPUT) == S_OK);
  CHECK(Invoke(kStateAbbreviated, {}, DISPATCH_PROPERTYGET) == S_OK);
  CHECK((result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE));

  // The three arguments all lead to this one string: a bitwise copy of the VARIANT, a reference to
  // the VARIANT, and a reference to its BSTR.
  Variant variable = TextVariant("00501");
  const OLECHAR* const text = variable.bstrVal;
  for (const VARIANT& argument : {static_cast<VARIANT>(variable), Reference(VT_VARIANT, &variable),
                                  Reference(VT_BSTR, &variable.bstrVal)}) {
    CAPTURE(argument.vt);
    // Empties the control, so that an answer left from the previous round cannot pass for this
    // one.
    REQUIRE(Load(control, "") == S_OK);
    CHECK(Invoke(kLoadZipCode, {argument}) == S_OK);
    CHECK(InvokeForText(kCity) == "Holtsville");
    CHECK(InvokeForText(kState) == "NY");
    CHECK(InvokeForText(kAreaCode) == "516");
    // The caller's variable must come back untouched; comparing the pointer also catches a string
    // that was replaced by an equal one.
    CHECK((variable.vt == VT_BSTR && variable.bstrVal == text && Narrow(text) == "00501"));
  }
}

TEST_CASE_FIXTURE(Automation, "a failed conversion carries error information") {
  CHECK(QueryFor<ISupportErrorInfo>(control)->InterfaceSupportsErrorInfo(IID__Wendmoor) == S_OK);
  // The `sv` suffix keeps the embedded null, making six characters. Without it the text would end
  // at the null and be the valid code 10021.
  const struct {
    std::string_view text;
    HRESULT code;
    std::string description;
  } cases[] = {
      {"12abc", STD_CTL_SCODE(13), "Type mismatch"},
      {"10021\0"sv, STD_CTL_SCODE(13), "Type mismatch"},
      {"99999999999", CTL_E_OVERFLOW, "Overflow"},
  };
  // Gives the control an answer that each failed load below must leave in place.
  REQUIRE(Load(control, "00501") == S_OK);
  for (const auto& row : cases) {
    CHECK(Load(control, row.text) == row.code);
    ComPtr<IErrorInfo> info;
    // GetErrorInfo takes the error object off the thread, so each row reads the one its own load
    // has set.
    REQUIRE(GetErrorInfo(0, &info) == S_OK);
    BSTR description = nullptr;
    info->GetDescription(&description);
    CHECK(Take(description) == row.description);

    // Through IDispatch the same failure comes back as DISP_E_EXCEPTION, with the real code and
    // texts in the EXCEPINFO.
    REQUIRE(Invoke(kLoadZipCode, {TextVariant(row.text)}) == DISP_E_EXCEPTION);
    CHECK(exception.scode == row.code);
    CHECK(Take(exception.bstrDescription) == row.description);
    CHECK(Take(exception.bstrSource) == "Wendlore.Wendmoor");
    CHECK(Answer(control) == "Holtsville|New York|516");
  }
}

TEST_CASE_FIXTURE(Automation, "a wrong call gets its standard error") {
  CHECK(control->City(nullptr) == E_POINTER);
  CHECK(control->LoadZipCode(nullptr) == E_POINTER);
  CHECK(control->get_StateAbbreviated(nullptr) == E_POINTER);
  CHECK(control->GetTypeInfoCount(nullptr) == E_POINTER);
  CHECK(control->GetTypeInfo(0, 0, nullptr) == E_POINTER);
  // Starts as a non-null pointer, so the check below shows that a failed call still clears it.
  auto* info = Garbage<ITypeInfo>();
  CHECK(control->GetTypeInfo(1, 0, &info) == DISP_E_BADINDEX);
  CHECK(info == nullptr);

  const Variant code = TextVariant("10021");
  CHECK(Invoke(12345) == DISP_E_MEMBERNOTFOUND);
  // City can only be read, so a put of it finds no member.
  CHECK(Invoke(kCity, {code}, DISPATCH_PROPERTYPUT) == DISP_E_MEMBERNOTFOUND);
  CHECK(Invoke(0x60000000) == DISP_E_MEMBERNOTFOUND);  // QueryInterface is not for late binding.

  // Every member takes as many arguments as the type library gives it, the About box included.
  const struct {
    DISPID id;
    std::vector<VARIANT> arguments;
    WORD flags = DISPATCH_METHOD;
  } miscounted[] = {
      {kCity, {code}},
      {kAreaCode, {code}},
      {kState, {code, code}},
      {kLoadZipCode, {}},
      {kLoadZipCode, {code, code}},
      {DISPID_ABOUTBOX, {code}},
      {kStateAbbreviated, {code}, DISPATCH_PROPERTYGET},
      {kStateAbbreviated, {code, code}, DISPATCH_PROPERTYPUT},
  };
  // The flags decide the right count: StateAbbreviated takes one argument for a put but none for a
  // get.
  for (const auto& row : miscounted) {
    CAPTURE(row.id);
    CHECK(Invoke(row.id, row.arguments, row.flags) == DISP_E_BADPARAMCOUNT);
  }

  // A reference at any depth may be null.
  VARIANT null_text = Reference(VT_BSTR, nullptr);
  VARIANT null_number = Reference(VT_I4, nullptr);
  VARIANT null_boolean = Reference(VT_BOOL, nullptr);
  CHECK(Invoke(kLoadZipCode, {Reference(VT_BSTR, nullptr)}) == E_INVALIDARG);
  CHECK(Invoke(kLoadZipCode, {Reference(VT_VARIANT, &null_text)}) == E_INVALIDARG);
  CHECK(Invoke(kLoadZipCode, {Reference(VT_VARIANT, &null_number)}) == E_INVALIDARG);
  CHECK(Invoke(kStateAbbreviated, {Reference(VT_VARIANT, nullptr)}, DISPATCH_PROPERTYPUT) ==
        E_INVALIDARG);
  CHECK(Invoke(kStateAbbreviated, {Reference(VT_VARIANT, &null_boolean)}, DISPATCH_PROPERTYPUT) ==
        E_INVALIDARG);
  // A VARIANT of type VT_NULL is a value of the wrong type, not a missing one, hence the different
  // error.
  CHECK(Invoke(kLoadZipCode, {Variant(VT_NULL, 0)}) == DISP_E_TYPEMISMATCH);
  CHECK(Invoke(kStateAbbreviated, {TextVariant("perhaps")}, DISPATCH_PROPERTYPUT) ==
        DISP_E_TYPEMISMATCH);
  CHECK(Abbreviated(control) == VARIANT_FALSE);

  // Bypasses the fixture's Invoke, which cannot pass a wrong interface id or a null DISPPARAMS.
  const auto invoke = [&](REFIID iid, DISPPARAMS* arguments) {
    return control->Invoke(kLoadZipCode, iid, 0, DISPATCH_METHOD, arguments, nullptr, nullptr,
                           nullptr);
  };
  // Claims one argument but has no array to hold it.
  DISPPARAMS missing = {nullptr, nullptr, 1, 0};
  CHECK(invoke(IID_NULL, nullptr) == E_INVALIDARG);
  CHECK(invoke(IID_NULL, &missing) == E_INVALIDARG);
  // Both the interface id and the arguments are wrong here; the id is reported.
  CHECK(invoke(IID_IStream, &missing) == DISP_E_UNKNOWNINTERFACE);
  CHECK(control->GetIDsOfNames(IID_NULL, nullptr, 1, 0, nullptr) == E_INVALIDARG);
  LPOLESTR no_name = nullptr;
  DISPID id = 0;
  CHECK(control->GetIDsOfNames(IID_NULL, &no_name, 1, 0, &id) == E_INVALIDARG);
  // Several calls above carried the valid code 10021, yet none of them loaded it.
  CHECK(Answer(control) == "||0");
}

}  // namespace
}  // namespace wendmoor::test
