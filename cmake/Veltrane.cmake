include(GoogleTest)
# Helpers shared by every folder's CMakeLists.txt.
#
# vt_model_library(name sources...)  a library of model code: QtCore only, so a
#                                   widget header cannot be included by mistake.
# vt_ui_library(name sources...)     a library of window code (Widgets, QScintilla...).
# vt_test(name LIBS libs... SOURCES sources... [LABELS labels...])
#                                   a GoogleTest executable; every test runs in its own
#                                   process with QT_QPA_PLATFORM=offscreen. The label
#                                   no_sanitizer keeps tests that start Qt WebEngine or
#                                   Chromium out of the sanitizer run (scripts/test.sh).

function(vt_model_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core)
endfunction()

function(vt_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
endfunction()

option(VT_SANITIZER_BUILD "A build with the sanitizers: tests labelled no_sanitizer are not run" OFF)

function(vt_test name)
  cmake_parse_arguments(T "" "" "LIBS;SOURCES;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The program finds its modules in "plugins" beside itself; a test program
  # gets a link to the build's.
  if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/plugins AND NOT IS_SYMLINK ${CMAKE_CURRENT_BINARY_DIR}/plugins)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    file(CREATE_LINK ${PROJECT_BINARY_DIR}/plugins ${CMAKE_CURRENT_BINARY_DIR}/plugins SYMBOLIC)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} vt_testsupport GTest::gtest GTest::gmock)
  # Labels do not reach tests that are discovered when ctest runs, so a build
  # for the sanitizers leaves the tests that cannot run there out of ctest.
  if(VT_SANITIZER_BUILD AND "no_sanitizer" IN_LIST T_LABELS)
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELTRANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               TIMEOUT 120
               LABELS "${T_LABELS}")
endfunction()

# vt_bench_libs(libs...)  libraries the benchmark executable links (any folder may add).
function(vt_bench_libs)
  set_property(GLOBAL APPEND PROPERTY VT_BENCH_LIBS ${ARGN})
endfunction()

# Sub-folders named in VT_SKIP_FOLDERS (a CMake list, e.g. "assistants_table;table") are
# left out: a developer can build while another's folder is half done.
set(VT_SKIP_FOLDERS "" CACHE STRING "Sub-folders to leave out of the build")

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order.
function(vt_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt
       AND NOT child IN_LIST VT_SKIP_FOLDERS)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
