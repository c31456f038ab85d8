/*
 * Describes the control's class and names its default event interface; Guard turns what is thrown
 * into an HRESULT.
 */
#include "control/ClassInfo.h"

#include "Wendlore.h"
#include "control/Errors.h"
#include "control/Module.h"

namespace wendmoor {

HRESULT ClassInfo::GetClassInfo(ITypeInfo** info) {
  return Guard([&] {
    Out(info);
    *info = LoadTypeInfo(CLSID_Wendmoor).Detach();
  });
}

HRESULT ClassInfo::GetGUID(DWORD kind, GUID* guid) {
  return Guard([&] {
    Out(guid);
    // The GUID is already zeroed here, so a refused kind leaves GUID_NULL.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    *guid = DIID___Wendmoor;
    return S_OK;
  });
}

}  // namespace wendmoor
