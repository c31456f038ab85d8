# Cross-compiles for 32-bit Windows with Debian's MinGW-w64, and runs the results under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# The tests run in a Wine prefix of their own, so that what they register and unregister does not
# reach a lookup that runs meanwhile.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine --tests)

# The IDL compiler, with the folders of oaidl.idl and of stdole2.tlb.
set(WIDL i686-w64-mingw32-widl --win32
  -I/usr/include/wine/wine/windows -L/usr/lib/i386-linux-gnu/wine/i386-windows)
