# Cross-compiling kalivera.exe on Debian with MinGW-w64 (g++-mingw-w64-x86-64-win32,
# or the posix variant): a 64-bit Windows program whose C and C++ runtimes are
# linked in, so that it runs without installing anything beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triple x86_64-w64-mingw32)

# The win32-thread variant needs no thread library at run time; take it when present.
foreach(variant -win32 -posix "")
  find_program(mingw_cxx ${mingw_triple}-g++${variant})
  if(mingw_cxx)
    set(CMAKE_C_COMPILER ${mingw_triple}-gcc${variant})
    set(CMAKE_CXX_COMPILER ${mingw_cxx})
    break()
  endif()
endforeach()
if(NOT mingw_cxx)
  message(FATAL_ERROR "no MinGW-w64 compiler: apt-get install g++-mingw-w64-x86-64-win32")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtimes are linked in (-static also takes the posix variant's thread
# library); the system's own DLLs are still imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
