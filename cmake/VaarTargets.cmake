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
  target_link_options(vaar_build_options INTERFACE -fsanitize=address,undefined)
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
#               [ENVIRONMENT NAME=value ...])
# Registers every test of the executable with CTest. Tests run with SDL's
# offscreen video driver and dummy audio unless they start their own display;
# the program's main sets these and ENVIRONMENT's variables unless the caller
# already set them.
function(vaar_add_test target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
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
  set(properties TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  # Parameter values stay out of the test names: raw bytes of a case struct
  # would say nothing and make every line of the test log hundreds wide.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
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
