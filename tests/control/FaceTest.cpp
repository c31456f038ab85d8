// The face at the test display's 96 dots to the inch: 121 by 25 pixels.
#include <tuple>

#include "tests/control/Canvas.h"
#include "tests/control/Container.h"

namespace wendmoor::test {
namespace {

constexpr RECTL kNatural = {0, 0, 121, 25};
constexpr COLORREF kYellow = RGB(255, 255, 0);

class Designer : public Host {
 protected:
  Designer() { object->SetClientSite(static_cast<IOleClientSite*>(&site)); }

  HRESULT Draw(HDC dc, const RECTL& bounds, DWORD aspect = DVASPECT_CONTENT) {
    return view->Draw(aspect, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
  }

  Site site;
  AdviseSink sink;
  ComPtr<IOleObject> object = QueryFor<IOleObject>(Create());
  ComPtr<IViewObject2> view = QueryFor<IViewObject2>(object);
};

auto StateOf(HDC dc) {
  RECT clip = {};
  GetClipBox(dc, &clip);
  return std::tuple(Describe(clip), GetStretchBltMode(dc), GetTextColor(dc), GetBkMode(dc),
                    GetMapMode(dc), GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_BRUSH),
                    GetCurrentObject(dc, OBJ_PEN));
}

TEST_CASE_FIXTURE(Designer, "the size snaps back to 1815 by 375 twips") {
  const auto is_fixed = [](SIZEL size) { return size.cx == 3201 && size.cy == 661; };
  SIZEL size = {};
  CHECK((object->GetExtent(DVASPECT_CONTENT, &size) == S_OK && is_fixed(size)));
  const SIZEL fixed = size;
  for (SIZEL wanted : {SIZEL{9000, 9000}, SIZEL{0, -1}, fixed}) {
    CHECK(object->SetExtent(DVASPECT_CONTENT, &wanted) == (is_fixed(wanted) ? S_OK : E_FAIL));
    CHECK((view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &size) == S_OK && is_fixed(size)));
  }
  CHECK(object->GetExtent(DVASPECT_ICON, &size) == DV_E_DVASPECT);
  CHECK(object->SetExtent(DVASPECT_CONTENT, nullptr) == E_POINTER);
}

TEST_CASE_FIXTURE(Designer, "the face is a border, a blue ramp and the yellow caption") {
  const Canvas canvas(121, 25);
  REQUIRE(Draw(canvas.dc(), kNatural) == S_OK);
  const auto first = canvas.Pixels();
  canvas.Save(L"face.bmp");

  for (const POINT edge : {POINT{0, 12}, POINT{120, 12}, POINT{60, 0}, POINT{60, 24}}) {
    CHECK(canvas.At(edge.x, edge.y) == GetSysColor(COLOR_WINDOWFRAME));
  }
  // Of the 64 bands, the last that reaches into each of the 23 rows.
  const int blues[] = {245, 233, 221, 209, 201, 189, 177, 165, 153, 145, 133, 121,
                       109, 101, 89,  77,  65,  53,  45,  33,  21,  9,   1};
  for (int y = 1; y <= 23; ++y) {
    CHECK(canvas.At(1, y) == RGB(0, 0, blues[y - 1]));
    CHECK(canvas.At(119, y) == canvas.At(1, y));
  }

  // The same text, where it belongs: centred on the outer size, less 50 twips, inside the border.
  const Owned<HFONT, DeleteObject> font(
      CreateFontW(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
  const Canvas reference(121, 25);
  SelectObject(reference.dc(), font.get());
  SetTextColor(reference.dc(), kYellow);
  SIZE text = {};
  GetTextExtentPoint32W(reference.dc(), L"Wend Moor", 9, &text);
  TextOutW(reference.dc(), 1 + (122 - text.cx) / 2, 1 + (375 - 15 * text.cy - 100 + 15) / 30,
           L"Wend Moor", 9);
  CHECK(Describe(canvas.BoundsOf(kYellow)) == Describe(reference.BoundsOf(kYellow)));
  CHECK(canvas.BoundsOf(kYellow).right > 90);

  REQUIRE(Draw(canvas.dc(), kNatural) == S_OK);
  CHECK(canvas.Pixels() == first);
}

TEST_CASE_FIXTURE(Designer, "the face fills just the given rectangle, and the context is kept") {
  const Canvas canvas(300, 100);
  RECTL bounds = {};
  RECT expected = {};
  bool upright = true;
  SUBCASE("larger") {
    bounds = {20, 10, 280, 90};
    expected = {20, 10, 280, 90};
  }
  SUBCASE("smaller") {
    bounds = {5, 7, 35, 15};
    expected = {5, 7, 35, 15};
  }
  SUBCASE("empty") { bounds = {50, 50, 50, 80}; }
  SUBCASE("clipped away") { bounds = {500, 0, 621, 25}; }
  SUBCASE("absurdly large, where the corner of the border fills the canvas") {
    bounds = {0, 0, 0x7FFFFFFF, 0x7FFFFFFF};
    expected = {0, 0, 300, 100};
    upright = false;
  }
  SUBCASE("in other units, with y upwards") {
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(canvas.dc(), 10, -10, nullptr);
    bounds = {100, -200, 1310, -450};
    expected = {10, 20, 131, 45};
  }
  const auto before = StateOf(canvas.dc());
  CHECK(Draw(canvas.dc(), bounds) == S_OK);
  CHECK(StateOf(canvas.dc()) == before);
  CHECK(Describe(canvas.Painted()) == Describe(expected));
  if (expected.right && upright) {
    const int x = expected.left + 4;
    CHECK(canvas.At(x, expected.top + 3) > canvas.At(x, expected.bottom - 4));
  }
  if (!upright) CHECK(canvas.At(150, 50) == GetSysColor(COLOR_WINDOWFRAME));
}

TEST_CASE_FIXTURE(Designer, "the face can be recorded in a metafile") {
  HDC recorder = CreateMetaFileW(nullptr);
  CHECK(Draw(recorder, kNatural) == S_OK);
  const Owned<HMETAFILE, DeleteMetaFile> metafile(CloseMetaFile(recorder));
  const Canvas played(121, 25);
  const Canvas drawn(121, 25);
  CHECK(PlayMetaFile(played.dc(), metafile.get()));
  CHECK(Draw(drawn.dc(), kNatural) == S_OK);
  CHECK(played.Pixels() == drawn.Pixels());
}

TEST_CASE_FIXTURE(Designer, "a running host sees nothing") {
  const Canvas canvas(121, 25);
  CHECK(Draw(canvas.dc(), kNatural, DVASPECT_ICON) == DV_E_DVASPECT);
  CHECK(Draw(nullptr, kNatural) == E_INVALIDARG);
  SUBCASE("in user mode") { site.properties[DISPID_AMBIENT_USERMODE] = VARIANT_TRUE; }
  SUBCASE("without ambient properties") { site.properties.clear(); }
  SUBCASE("without a site") { object->SetClientSite(nullptr); }
  CHECK(Draw(canvas.dc(), kNatural) == S_OK);
  CHECK(Describe(canvas.Painted()) == Describe({}));
}

TEST_CASE_FIXTURE(Designer, "the view sink hears when the user mode changes") {
  const auto control = QueryFor<IOleControl>(object);
  REQUIRE(view->SetAdvise(DVASPECT_CONTENT, 0, &sink) == S_OK);
  control->OnAmbientPropertyChange(DISPID_AMBIENT_FONT);
  control->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
  CHECK(sink.view_changes == 1);
  ComPtr<IAdviseSink> held;
  CHECK((view->GetAdvise(nullptr, nullptr, &held) == S_OK && held.Get() == &sink));

  REQUIRE(view->SetAdvise(DVASPECT_CONTENT, ADVF_PRIMEFIRST | ADVF_ONLYONCE, &sink) == S_OK);
  CHECK(sink.view_changes == 2);
  CHECK((view->GetAdvise(nullptr, nullptr, &held) == S_OK && !held));
}

}  // namespace
}  // namespace wendmoor::test
