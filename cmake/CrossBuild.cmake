# A build for another system (the MinGW-w64 toolchains): the generators run from a build for this
# machine, the header-only libraries come from this machine's packages, and GoogleTest is built
# from Debian's sources with the cross compiler.
set(TAVRIN_HOST_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/bin" CACHE PATH
    "Folder of a build for this machine, whose generators write the data files")
foreach(tool tavrin-codetablegen tavrin-headerorderdef)
  if(NOT EXISTS ${TAVRIN_HOST_TOOLS_DIR}/${tool})
    message(FATAL_ERROR "${tool} not found in ${TAVRIN_HOST_TOOLS_DIR}: build the default preset first")
  endif()
endforeach()

# Only the libraries' own headers are copied: this machine's include folder holds its C library.
set(tavrin_cross_include ${CMAKE_BINARY_DIR}/cross-include)
file(COPY /usr/include/CLI /usr/include/nlohmann DESTINATION ${tavrin_cross_include})
set(tavrin_cross_packages ${CMAKE_BINARY_DIR}/cross-packages)
foreach(package CLI11 nlohmann_json)
  if(package STREQUAL "CLI11")
    set(target CLI11::CLI11)
  else()
    set(target nlohmann_json::nlohmann_json)
  endif()
  file(WRITE ${tavrin_cross_packages}/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${tavrin_cross_include})\n"
    "endif()\n")
  set(${package}_DIR ${tavrin_cross_packages}/${package} CACHE PATH "" FORCE)
endforeach()

if(TAVRIN_BUILD_TESTS)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
