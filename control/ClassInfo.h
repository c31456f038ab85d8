// How a container learns the control's class and event interface from an instance.
#pragma once

#include <ocidl.h>

namespace wendmoor {

class ClassInfo : public IProvideClassInfo2 {
 public:
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
  STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;
};

}  // namespace wendmoor
