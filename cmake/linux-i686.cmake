# Builds for 32-bit x86 Linux, for the processor that MinGW-w64 builds the control for, so that the
# benchmark measures the lookup as the control ships it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER g++)
# The control is a library that Windows relocates, not position-independent code.
set(CMAKE_CXX_FLAGS_INIT "-m32 -march=pentiumpro -ffunction-sections -fno-pie")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32 -no-pie")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
