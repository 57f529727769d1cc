# Every library folder has the same shape:
#   include/<Name>/  public headers, included as <Name/Header.h>
#   src/             sources
#   tests/           GoogleTest sources, one test program per library
#   benchmarks/      Google Benchmark sources, one program per file
#   fuzz/            libFuzzer targets, one program per file (VOXMERE_FUZZ only)
# Test data lives in tests/data and is reachable through the TEST_DATA_DIR define.

# LeakSanitizer stops every thread of the process for its leak check at exit, and now and then crashed
# ("Tracer caught signal 11") in a process that had drawn with Mesa's software OpenGL, whose own threads were
# still running or ending then. LP_NUM_THREADS=0 makes the rasterizer draw in the calling thread and
# MESA_SHADER_CACHE_DISABLE stops the thread that writes compiled shaders to the disk cache, so Mesa starts no
# thread at all and the leak check meets none of its threads. They also keep a test's
# threads and time from depending on the core count or on what an earlier run left in the cache; the drawn
# pixels are the same either way.
set(VOXMERE_TEST_ENVIRONMENT
  "SDL_AUDIODRIVER=dummy"
  "LIBGL_ALWAYS_SOFTWARE=1"
  "LP_NUM_THREADS=0"
  "MESA_SHADER_CACHE_DISABLE=true"
  # Without following __tls_get_addr the leak check still reaches thread-local blocks through the heap. Following
  # it, this compiler's sanitizer takes a heap block at 16 bytes past a page (as LLVM's in Mesa can be) for a
  # header, and its leak check reads from a wild address at exit.
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

function(voxmere_tests target)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(VOXMERE_TESTS AND test_sources)
    add_executable(${target}Tests ${test_sources})
    target_link_libraries(${target}Tests PRIVATE ${target} VoxmereTesting GTest::gmock_main)
    target_compile_definitions(${target}Tests PRIVATE TEST_DATA_DIR="${dir}/tests/data")
    gtest_discover_tests(${target}Tests
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "${target}."
      NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Discovery splits a list given through PROPERTIES into separate arguments, so that ENVIRONMENT would keep
    # only its first variable; the environment is set on the discovered tests after they are read instead.
    set(environment_script ${CMAKE_CURRENT_BINARY_DIR}/${target}Tests_environment.cmake)
    file(WRITE ${environment_script}
      "set_tests_properties(\${${target}Tests_TESTS} PROPERTIES ENVIRONMENT [==[${VOXMERE_TEST_ENVIRONMENT}]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
  endif()

  file(GLOB benchmark_sources CONFIGURE_DEPENDS ${dir}/benchmarks/*.cpp)
  if(VOXMERE_BENCHMARKS)
    foreach(source ${benchmark_sources})
      get_filename_component(name ${source} NAME_WE)
      add_executable(${name} ${source})
      target_link_libraries(${name} PRIVATE ${target} VoxmereTesting benchmark::benchmark)
      target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${dir}/tests/data")
    endforeach()
  endif()

  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${dir}/fuzz/*.cpp)
  if(VOXMERE_FUZZ)
    foreach(source ${fuzz_sources})
      get_filename_component(name ${source} NAME_WE)
      add_executable(${name} ${source})
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${name} PRIVATE ${target} VoxmereTesting)
    endforeach()
  endif()
endfunction()

# voxmere_library(<target> [PUBLIC deps...] [PRIVATE deps...])
function(voxmere_library target)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  # src/tools/ holds the editing library's tools, a file each.
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/tools/*.cpp)
  # In a web browser a source in web/ takes the place of the one of the same name in src/, and the page links
  # one program, without shared libraries.
  if(VOXMERE_WEB)
    file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
    foreach(web_source ${web_sources})
      get_filename_component(name ${web_source} NAME)
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/src/${name})
    endforeach()
    add_library(${target} STATIC ${sources} ${web_sources})
  else()
    add_library(${target} SHARED ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${VOXMERE_INSTALL_LIBDIR} NAMELINK_SKIP)
  voxmere_tests(${target})
endfunction()
