# 64-bit Windows with Debian's MinGW-w64 cross compilers (POSIX thread model); tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVRIN_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Qt built for MinGW-w64 (scripts/build-windows builds it and names its folder in the environment);
# its tools are this machine's. The folder is kept in the cache for later runs of CMake.
if(NOT "$ENV{TAVRIN_QT_MINGW_PREFIX}" STREQUAL "")
  set(TAVRIN_QT_MINGW_PREFIX "$ENV{TAVRIN_QT_MINGW_PREFIX}" CACHE PATH "Qt built for MinGW-w64" FORCE)
endif()
if(TAVRIN_QT_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TAVRIN_QT_MINGW_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${TAVRIN_QT_MINGW_PREFIX})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()

# zlib and libpng built for MinGW-w64 as static libraries (scripts/build-windows builds them and
# names their folder in the environment), for tavrin-cli's map command.
if(NOT "$ENV{TAVRIN_PNG_MINGW_PREFIX}" STREQUAL "")
  set(TAVRIN_PNG_MINGW_PREFIX "$ENV{TAVRIN_PNG_MINGW_PREFIX}" CACHE PATH "zlib and libpng built for MinGW-w64" FORCE)
endif()
if(TAVRIN_PNG_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TAVRIN_PNG_MINGW_PREFIX})
  set(ZLIB_USE_STATIC_LIBS ON)
  set(PNG_LIBRARY ${TAVRIN_PNG_MINGW_PREFIX}/lib/libpng16.a CACHE FILEPATH "" FORCE)
  set(PNG_PNG_INCLUDE_DIR ${TAVRIN_PNG_MINGW_PREFIX}/include CACHE PATH "" FORCE)
  set(ZLIB_LIBRARY ${TAVRIN_PNG_MINGW_PREFIX}/lib/libz.a CACHE FILEPATH "" FORCE)
  set(ZLIB_INCLUDE_DIR ${TAVRIN_PNG_MINGW_PREFIX}/include CACHE PATH "" FORCE)
endif()
