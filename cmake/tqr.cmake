# Non-Qt code keeps its sources in UTF-8 and its narrow strings in CP932,
# exactly the bytes the system's files hold.
function(tqr_cp932 target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# The current folder and its listed subfolders (in `dirs_var`) and every
# .cpp in them (in `srcs_var`).
function(tqr_glob_sources dirs_var srcs_var)
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(sub IN LISTS ARGN)
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(srcs)
  foreach(dir IN LISTS dirs)
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  set(${dirs_var} ${dirs} PARENT_SCOPE)
  set(${srcs_var} ${srcs} PARENT_SCOPE)
endfunction()

# Precompiled headers: most of a small source's compile time goes into
# parsing the same standard headers (and, in the front end, Qt's), so each
# target parses them once. TQR_PCH=OFF builds without them.
set(TQR_PCH_STD <algorithm> <array> <cmath> <cstdio> <cstdlib> <cstring> <functional> <map>
    <memory> <stdexcept> <string> <vector>)
set(TQR_PCH_TEST <gtest/gtest.h> <filesystem> <sstream>)
# Qt's headers that the widget code includes most (the whole QtWidgets
# header would make each precompiled header several hundred megabytes).
set(TQR_PCH_QT <QAbstractButton> <QAction> <QApplication> <QComboBox> <QDialog> <QDir> <QEvent>
    <QFontMetrics> <QFrame> <QGridLayout> <QGroupBox> <QGuiApplication> <QKeyEvent> <QLabel>
    <QLayout> <QLineEdit> <QLocale> <QMenu> <QMenuBar> <QPainter> <QPainterPath> <QPixmap>
    <QPointer> <QPolygonF> <QPushButton> <QRegularExpression> <QScreen> <QScrollArea>
    <QStatusBar> <QString> <QStringList> <QStyle> <QTabBar> <QTabWidget> <QToolBar> <QWidget>)
function(tqr_pch target)
  if(TQR_PCH)
    target_precompile_headers(${target} PRIVATE ${TQR_PCH_STD} ${ARGN})
  endif()
  tqr_unity(${target})
endfunction()
# A Qt target: Qt's headers precompiled too. Under the sanitizers its code
# stays at -O0: the widgets' time is spent in Qt itself, and optimising the
# template-heavy widget code costs more compile time than it saves.
function(tqr_qt_pch target)
  tqr_pch(${target} ${TQR_PCH_QT})
  if(TQR_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Unity build: a target's sources compiled in groups of up to 16, one
# compiler start, one precompiled-header load and one instantiation of the
# common templates per group instead of per source (a third to a quarter of
# the compile time under the sanitizers). The groups are made when the build
# is configured, by scripts/unity_clashes.py, which keeps apart the sources
# that define the same file-local name: each target's sources are listed in
# <build>/unity/<target>.txt, the script writes <build>/unity_groups.cmake,
# and the sources take their groups from it. A new source is grouped at the
# next configure, which the build runs by itself when a folder gains a
# source (the globs are CONFIGURE_DEPENDS); the test "unity_clashes" checks
# the groups against the sources as they are now. TQR_UNITY=OFF compiles
# every source on its own (quicker after a one-file change).
option(TQR_UNITY "Compile the sources of a target in groups (unity build)" ON)
if(TQR_UNITY)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
endif()
# A unity target's sources, relative to the source folder, for the script.
function(tqr_unity_list_sources target)
  get_target_property(srcs ${target} SOURCES)
  set(listing "")
  foreach(src IN LISTS srcs)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    string(APPEND listing "${rel}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unity/${target}.txt "${listing}")
  set_property(GLOBAL APPEND PROPERTY TQR_UNITY_TARGETS ${target})
endfunction()
# Once every folder is read: the groups of all unity targets made from their
# listings, each source given its group, and the listings rewritten with the
# groups (source TAB group) for the test.
function(tqr_unity_make_groups)
  get_property(targets GLOBAL PROPERTY TQR_UNITY_TARGETS)
  if(NOT targets)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/unity_groups.cmake)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity_clashes.py ${CMAKE_BINARY_DIR} --write ${out}
    RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The unity groups could not be made (scripts/unity_clashes.py):\n${said}")
  endif()
  include(${out})
  foreach(target IN LISTS targets)
    file(STRINGS ${CMAKE_BINARY_DIR}/unity/${target}.txt entries)
    set(listing "")
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "\t.*" "" rel "${entry}")
      set(group "")
      foreach(g IN LISTS TQR_UNITY_GROUPS_${target})
        if(rel IN_LIST TQR_UNITY_GROUP_${g})
          set(group ${g})
          set_source_files_properties(${PROJECT_SOURCE_DIR}/${rel} TARGET_DIRECTORY ${target}
                                      PROPERTIES UNITY_GROUP ${g})
          break()
        endif()
      endforeach()
      string(APPEND listing "${rel}\t${group}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/unity/${target}.txt "${listing}")
  endforeach()
endfunction()
if(TQR_UNITY)
  file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/unity)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tqr_unity_make_groups)
endif()
function(tqr_unity target)
  if(NOT TQR_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # Listed once the folder is read, after every target_sources of the target.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL tqr_unity_list_sources [[${target}]])")
endfunction()

# A library of every .cpp in the current folder and its SUBDIRS (minus
# EXCLUDE), CP932 strings; the folder and each subfolder on the include path,
# so a file includes another by its bare name wherever the two lie.
function(tqr_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS;SUBDIRS" ${ARGN})
  tqr_glob_sources(dirs srcs ${ARG_SUBDIRS})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dirs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tqr_cp932(${name})
  tqr_pch(${name})
endfunction()

# A batch engine: the shared engine shell's main calling the engine's run step.
function(tqr_engine name run_step)
  add_executable(${name} ${TQR_SHELL_MAIN})
  target_compile_definitions(${name} PRIVATE TQR_RUN_STEP=${run_step})
  target_link_libraries(${name} PRIVATE ${ARGN} engine_shell)
  tqr_cp932(${name})
endfunction()

# A test program is registered with ctest as batches of its tests, one
# ctest entry (one start of the program) per batch, instead of one start per
# test: a start of a large sanitizer build costs more than most tests. The
# program's tests are dealt out by the program itself (tests/support/
# test_batch.h); the number of batches grows with its source files, so new
# tests need no registration of their own. The count is taken once the
# folder is read, after every target_sources of the program.
set(TQR_TEST_FILES_PER_BATCH 3)
set(TQR_TEST_BATCH_TIMEOUT 1500)
function(tqr_register_batches name)
  get_target_property(srcs ${name} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(LENGTH srcs files)
  math(EXPR count "(${files} + ${TQR_TEST_FILES_PER_BATCH} - 1) / ${TQR_TEST_FILES_PER_BATCH}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}/${i} COMMAND ${name})
    set_tests_properties(${name}/${i} PROPERTIES TIMEOUT ${TQR_TEST_BATCH_TIMEOUT}
      ENVIRONMENT "TQR_TEST_BATCH=${i}/${count};${ARGN}")
  endforeach()
endfunction()
function(tqr_add_test_batches name)
  # A deferred call reads its arguments when it runs: they are put in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL tqr_register_batches [[${name}]] [[${ARGN}]])")
endfunction()

# A test program of every .cpp in the current folder, registered with CTest.
function(tqr_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  tqr_glob_sources(dirs srcs ${ARG_SUBDIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${dirs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tqr_testsupport tqr_test_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    TQR_PROGRAM_FOLDER="${TQR_PROGRAM_FOLDER}"
    TQR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TQR_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  tqr_cp932(${name})
  tqr_pch(${name} ${TQR_PCH_TEST})
  tqr_add_test_batches(${name})
endfunction()

# A test program of the Qt front end: every .cpp in the current folder, UTF-8
# literals (no CP932 execution charset), a QApplication around the tests, run
# offscreen.
function(tqr_qt_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tqr_testsupport GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    TQR_PROGRAM_FOLDER="${TQR_PROGRAM_FOLDER}"
    TQR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TQR_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  tqr_qt_pch(${name} ${TQR_PCH_TEST})
  tqr_add_test_batches(${name} "QT_QPA_PLATFORM=offscreen")
endfunction()
