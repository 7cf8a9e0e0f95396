# Shared target helpers: one static library per source folder, one test
# executable per library.

set(VAAR_SOURCE_ROOT "${PROJECT_SOURCE_DIR}/src/source")

add_library(vaar_build_options INTERFACE)
target_compile_options(vaar_build_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Wno-missing-field-initializers)
target_compile_definitions(vaar_build_options INTERFACE SPDLOG_ACTIVE_LEVEL=SPDLOG_LEVEL_TRACE)
if(VAAR_SANITIZE)
  target_compile_options(vaar_build_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Position-dependent test programs: the sanitizers' instrumentation fills
  # the data sections with pointers, and as position-independent programs
  # each of them needs a dynamic relocation (a third of every file's size).
  target_link_options(vaar_build_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

# vaar_add_library(<target> <Alias::Name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
function(vaar_add_library target alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC "${VAAR_SOURCE_ROOT}")
  target_link_libraries(${target} PUBLIC vaar_build_options ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# vaar_add_test(<target> SOURCES ... LIBS ... [LABELS ...] [TIMEOUT seconds]
#               [SHARDS n] [ENVIRONMENT NAME=value ...] [NO_LEAK_CHECK])
# Registers the executable with CTest as one test that runs every case in one
# process (SHARDS > 1 splits the cases over that many processes, through
# GoogleTest's sharding). Starting a process per case costs far more than most
# cases themselves, and running whole programs keeps the cases honest about
# the state they leave behind. TIMEOUT is per process (default 300 s).
# Tests run with SDL's offscreen video driver and dummy audio unless they
# start their own display; the program's main sets these and ENVIRONMENT's
# variables unless the caller already set them. In the sanitizer build
# LeakSanitizer checks every program but those marked NO_LEAK_CHECK (those
# that load the GPU driver, whose own allocations outlive the process).
function(vaar_add_test target)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  # The environment goes into a generated source of its own, so that every
  # test program compiles with the same flags and can share one precompiled
  # header.
  set(environment SDL_VIDEO_DRIVER=offscreen SDL_AUDIO_DRIVER=dummy ${ARG_ENVIRONMENT})
  list(JOIN environment "\\n" environment)
  set(environment_source "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cpp")
  file(GENERATE OUTPUT "${environment_source}"
    CONTENT "extern const char* const kVaarTestEnvironment;\nconst char* const kVaarTestEnvironment = \"${environment}\";\n")
  add_executable(${target} ${ARG_SOURCES} "${environment_source}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vaar_test_main vaar_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${target} REUSE_FROM vaar_test_support)

  set(process_environment "")
  if(VAAR_SANITIZE)
    if(ARG_NO_LEAK_CHECK)
      set(leaks 0)
    else()
      set(leaks 1)
    endif()
    list(APPEND process_environment
      "ASAN_OPTIONS=detect_leaks=${leaks}:abort_on_error=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/LeakSanitizer.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  math(EXPR last_shard "${ARG_SHARDS} - 1")
  foreach(shard RANGE 0 ${last_shard})
    if(ARG_SHARDS EQUAL 1)
      set(name ${target})
      set(shard_environment ${process_environment})
    else()
      set(name ${target}/${shard})
      set(shard_environment ${process_environment} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(shard_environment)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${shard_environment}")
    endif()
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  endforeach()
endfunction()

# vaar_embed_file(<name> <path> [DEPENDS <target>]): the file's bytes become
# reachable at run time through vaar::platform::FindEmbeddedFile("<name>").
# DEPENDS names the target that produces a generated file.
function(vaar_embed_file name path)
  cmake_parse_arguments(ARG "" "DEPENDS" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VAAR_EMBEDDED_ENTRIES "${name}|${path}")
  if(ARG_DEPENDS)
    set_property(GLOBAL APPEND PROPERTY VAAR_EMBEDDED_TARGETS "${ARG_DEPENDS}")
  endif()
endfunction()

# Builds the Core::Embedded library from every vaar_embed_file call made so
# far. Called once, after all source folders have been added.
function(vaar_generate_embedded_files)
  get_property(entries GLOBAL PROPERTY VAAR_EMBEDDED_ENTRIES)
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/embedded_files.txt")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFileData.cpp")
  string(REPLACE ";" "\n" lines "${entries}")
  file(CONFIGURE OUTPUT "${manifest}" CONTENT "${lines}\n")
  set(paths "")
  foreach(entry IN LISTS entries)
    string(FIND "${entry}" "|" bar)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${entry}" ${start} -1 path)
    list(APPEND paths "${path}")
  endforeach()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DMANIFEST=${manifest} -DOUTPUT=${output} -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    DEPENDS ${paths} "${manifest}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    COMMENT "Embedding files"
    VERBATIM)
  vaar_add_library(core_embedded Core::Embedded
    SOURCES "${output}"
    PUBLIC_LIBS Core::Platform)
  get_property(producers GLOBAL PROPERTY VAAR_EMBEDDED_TARGETS)
  if(producers)
    list(REMOVE_DUPLICATES producers)
    add_dependencies(core_embedded ${producers})
  endif()
endfunction()
