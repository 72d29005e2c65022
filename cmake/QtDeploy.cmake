# What a Windows program built with Qt needs beside it, as windeployqt would place it (it cannot run
# in a cross build): the Qt DLLs, the platform and style plugins, the MinGW-w64 run-time DLLs the
# Qt DLLs use, and Qt's own translations. The build folder gets them too, so the programs and the
# tests run from there under Wine.

set(TAVRIN_QT_DLL_TARGETS Qt6::Core Qt6::Gui Qt6::Widgets)
# Plugins by folder: the Windows platform and the native style for users; the tests also run on
# the offscreen platform, which only the build folder gets.
set(TAVRIN_QT_PLUGINS
  platforms Qt6::QWindowsIntegrationPlugin
  styles Qt6::QWindowsVistaStylePlugin
)
set(TAVRIN_QT_TEST_PLUGINS platforms Qt6::QOffscreenIntegrationPlugin)
set(TAVRIN_MINGW_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
# Qt's texts for the interface languages other than English; .qm files are the same on every system.
set(TAVRIN_QT_TRANSLATIONS qtbase_zh_CN.qm qtbase_zh_TW.qm qtbase_ja.qm qtbase_ko.qm)

function(tavrin_mingw_runtime_dll name out)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    # libwinpthread lives in the target's own folder, not the compiler's.
    find_file(path_${name} ${name} PATHS /usr/${TAVRIN_MINGW_TRIPLET}/lib NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
    set(path ${path_${name}})
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW-w64 run-time DLL ${name} not found")
  endif()
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# tavrin_deploy_qt_runtime(): a target that copies all of it into the build's bin folder (the test
# DLL included), and install rules for the program's folder.
function(tavrin_deploy_qt_runtime)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  set(copies)
  set(dlls)
  foreach(target ${TAVRIN_QT_DLL_TARGETS})
    list(APPEND dlls $<TARGET_FILE:${target}>)
  endforeach()
  foreach(name ${TAVRIN_MINGW_RUNTIME_DLLS})
    tavrin_mingw_runtime_dll(${name} path)
    list(APPEND dlls ${path})
  endforeach()
  install(FILES ${dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND dlls $<TARGET_FILE:Qt6::Test>)
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${TAVRIN_DATA_DIR})
  set(sources ${dlls})

  set(plugins ${TAVRIN_QT_PLUGINS} ${TAVRIN_QT_TEST_PLUGINS})
  while(plugins)
    list(POP_FRONT plugins folder plugin)
    list(APPEND copies
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVRIN_DATA_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${TAVRIN_DATA_DIR}/${folder})
    list(APPEND sources $<TARGET_FILE:${plugin}>)
  endwhile()
  set(plugins ${TAVRIN_QT_PLUGINS})
  while(plugins)
    list(POP_FRONT plugins folder plugin)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
  endwhile()

  find_path(TAVRIN_QT_TRANSLATIONS_DIR qtbase_ja.qm
    PATHS ${QT_HOST_PATH}/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT TAVRIN_QT_TRANSLATIONS_DIR)
    message(FATAL_ERROR "Qt's translations (qtbase_*.qm) not found under ${QT_HOST_PATH}/share/qt6/translations")
  endif()
  list(TRANSFORM TAVRIN_QT_TRANSLATIONS PREPEND ${TAVRIN_QT_TRANSLATIONS_DIR}/ OUTPUT_VARIABLE translations)
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${translations} ${TAVRIN_DATA_DIR})
  install(FILES ${translations} DESTINATION ${TAVRIN_INSTALL_DATADIR})
  list(APPEND sources ${translations})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/qt-runtime.stamp)
  add_custom_command(OUTPUT ${stamp} ${copies} COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} COMMENT "Qt's DLLs, plugins and translations beside the programs" VERBATIM)
  add_custom_target(tavrin_qt_runtime ALL DEPENDS ${stamp})

  # `cmake --install --strip` strips the DLLs too: they come with their symbols.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      file(GLOB_RECURSE dlls \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()
