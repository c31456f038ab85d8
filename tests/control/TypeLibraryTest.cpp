// The embedded type library, listed as OLE Automation reads it.
#include <map>
#include <sstream>
#include <string>

#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

// The leading line break belongs to the text and is matched by the one the test writes first.
// Numbers are hexadecimal without a prefix, so slot a is the tenth. A negative identifier appears
// as its 32-bit pattern: fffffdd8 is -552, the standard DISPID_ABOUTBOX.
constexpr char kExpected[] = R"(
Wendlore "Wend Moor v1.10 ActiveX Control" "" 1.0 locale 409 system 1 flags 2
_Wendmoor "" "" 1.0 interface flags 11d0
  implements IDispatch flags 0
  slot 7 id 60030001 method flags 0 HRESULT City([out,retval] BSTR*) ""
  slot 8 id 60030002 method flags 0 HRESULT AreaCode([out,retval] BSTR*) ""
  slot 9 id 60030003 method flags 0 HRESULT State([out,retval] BSTR*) ""
  slot a id 60030004 method flags 0 HRESULT LoadZipCode([in,out] BSTR* ZipCode) ""
  slot b id fffffdd8 method flags 0 HRESULT ShowAboutDialog() ""
  slot c id 68030000 get flags 0 HRESULT StateAbbreviated([out,retval] VARIANT_BOOL*) "Set whether or not the returned State is in its 2 letter abbreviation or spelled out."
  slot d id 68030000 put flags 0 HRESULT StateAbbreviated([in] VARIANT_BOOL) "Set whether or not the returned State is in its 2 letter abbreviation or spelled out."
Wendmoor "" "" 1.0 class flags 20
  implements _Wendmoor flags 1
  implements __Wendmoor flags 3
__Wendmoor "" "" 1.0 dispinterface flags 1090
  implements IDispatch flags 0
)";

using Words = std::map<int, std::string>;
// These tables are read with at(), which throws for a value not listed, so an unexpected kind,
// call, type or direction fails the test instead of being printed as something else.
const Words kKinds = {
    {TKIND_INTERFACE, "interface"}, {TKIND_COCLASS, "class"}, {TKIND_DISPATCH, "dispinterface"}};
const Words kCalls = {
    {INVOKE_FUNC, "method"}, {INVOKE_PROPERTYGET, "get"}, {INVOKE_PROPERTYPUT, "put"}};
const Words kTypes = {{VT_HRESULT, "HRESULT"}, {VT_BSTR, "BSTR"}, {VT_BOOL, "VARIANT_BOOL"}};
// The key is the whole combination of flags. A parameter that is only [out], without [retval], is
// therefore not accepted.
const Words kDirections = {{PARAMFLAG_FIN, "[in] "},
                           {PARAMFLAG_FIN | PARAMFLAG_FOUT, "[in,out] "},
                           {PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, "[out,retval] "}};

// Works for a library and for a type, since both offer GetDocumentation with the same parameters.
// MEMBERID_NIL asks about the library or type itself, and any other identifier about one of its
// members.
struct Documentation {
  // Of a library, a type or a member.
  explicit Documentation(const auto& source, MEMBERID id = MEMBERID_NIL) {
    BSTR texts[3] = {};
    REQUIRE(source->GetDocumentation(id, &texts[0], &texts[1], nullptr, &texts[2]) == S_OK);
    name = Take(texts[0]);
    help = '"' + Take(texts[1]) + '"';
    all = name + ' ' + help + " \"" + Take(texts[2]) + "\" ";
  }

  std::string name;
  std::string help;
  std::string all;  // With the help file.
};

// Follows one level of pointer: a VT_PTR to VT_BSTR gives "BSTR*". A pointer to a pointer would
// throw, as VT_PTR is not in the table.
std::string TypeName(const TYPEDESC& type) {
  return type.vt == VT_PTR ? kTypes.at(type.lptdesc->vt) + '*' : kTypes.at(type.vt);
}

// Takes two steps, because a type refers to another through a handle that only its own type
// information can resolve.
ComPtr<ITypeInfo> Implemented(const ComPtr<ITypeInfo>& type, UINT index) {
  HREFTYPE reference = 0;
  ComPtr<ITypeInfo> implemented;
  REQUIRE(type->GetRefTypeOfImplType(index, &reference) == S_OK);
  REQUIRE(type->GetRefTypeInfo(reference, &implemented) == S_OK);
  return implemented;
}

void ListFunction(std::ostream& out, const ComPtr<ITypeInfo>& type, UINT index) {
  FUNCDESC* function = nullptr;
  REQUIRE(type->GetFuncDesc(index, &function) == S_OK);
  CHECK(function->callconv == CC_STDCALL);
  // The room for names below depends on this limit: one for the function and one for its only
  // parameter.
  REQUIRE(function->cParams <= 1);
  BSTR names[2] = {};
  UINT count = 0;
  REQUIRE(type->GetNames(function->memid, names, 2, &count) == S_OK);

  // oVft is an offset in bytes and a 32-bit pointer takes 4, so offset 28 is slot 7, the first
  // after the seven methods of IDispatch.
  out << "  slot " << function->oVft / 4 << " id " << function->memid << ' '
      << kCalls.at(function->invkind) << " flags " << function->wFuncFlags << ' '
      << TypeName(function->elemdescFunc.tdesc) << ' ' << Take(names[0]) << '(';
  if (function->cParams == 1) {
    const ELEMDESC& parameter = *function->lprgelemdescParam;
    out << kDirections.at(parameter.paramdesc.wParamFlags) << TypeName(parameter.tdesc);
  }
  // A count of 1 means that the parameter has no name, as with a return value or the new value of
  // a property. Only LoadZipCode is expected to show one.
  if (count == 2) out << ' ' << Take(names[1]);
  out << ") " << Documentation(type, function->memid).help << '\n';
  // The description belongs to the type information and must be handed back, but only after its
  // last use above.
  type->ReleaseFuncDesc(function);
}

void ListType(std::ostream& out, const ComPtr<ITypeInfo>& type) {
  TYPEATTR* about = nullptr;
  REQUIRE(type->GetTypeAttr(&about) == S_OK);
  out << Documentation(type).all << about->wMajorVerNum << '.' << about->wMinorVerNum << ' '
      << kKinds.at(about->typekind) << " flags " << about->wTypeFlags << '\n';
  for (UINT index = 0; index < about->cImplTypes; ++index) {
    INT flags = 0;
    // For a class, 1 marks the default interface, and 3 marks the default source of events, which
    // the control calls and the host implements.
    REQUIRE(type->GetImplTypeFlags(index, &flags) == S_OK);
    out << "  implements " << Documentation(Implemented(type, index)).name << " flags " << flags
        << '\n';
  }
  for (UINT index = 0; index < about->cFuncs; ++index) ListFunction(out, type, index);
  // Variables are not listed, so one that was added would go unnoticed without this check.
  CHECK(about->cVars == 0);
  type->ReleaseTypeAttr(about);
}

TEST_CASE("the type library is exactly as hosts know it") {
  ComPtr<ITypeLib> library;
  // REGKIND_NONE reads the library from the file without registering it, so the case leaves the
  // registry as it was.
  REQUIRE(LoadTypeLibEx(BuiltControl().c_str(), REGKIND_NONE, &library) == S_OK);
  TLIBATTR* about = nullptr;
  REQUIRE(library->GetLibAttr(&about) == S_OK);
  std::ostringstream out;
  // std::hex stays in force on the stream, so the functions that list types and members print in
  // hexadecimal too. LIBFLAG_FHASDISKIMAGE is masked out because it tells that the library is
  // stored on disk, not what it declares.
  out << std::hex << '\n'
      << Documentation(library).all << about->wMajorVerNum << '.' << about->wMinorVerNum
      << " locale " << about->lcid << " system " << about->syskind << " flags "
      << (about->wLibFlags & ~LIBFLAG_FHASDISKIMAGE) << '\n';
  library->ReleaseTLibAttr(about);

  // Types are listed in the order the library stores them, so a change of order fails the
  // comparison as well.
  for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
    ComPtr<ITypeInfo> type;
    REQUIRE(library->GetTypeInfo(index, &type) == S_OK);
    // A dual interface comes as its dispatch half, with the function table at index -1.
    ListType(out, index == 0 ? Implemented(type, -1) : type);
  }
  CHECK(out.str() == kExpected);
}

}  // namespace
}  // namespace wendmoor::test
