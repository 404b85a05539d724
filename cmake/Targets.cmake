# One folder is one target, made of every source file below it.

function(zelt_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zelt_layer(<folder> [USES <layers>...] [PUBLIC <libraries>...] [PRIVATE <libraries>...]) makes zelt_<folder>.
function(zelt_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND zelt_)
    zelt_sources(sources ${folder})
    if(NOT sources)
        add_library(zelt_${folder} INTERFACE)
        target_link_libraries(zelt_${folder} INTERFACE ${ARG_USES} ${ARG_PUBLIC})
        return()
    endif()
    add_library(zelt_${folder} STATIC ${sources})
    target_include_directories(zelt_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zelt_${folder} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# zelt_tests(<folder> [THREADS] LINK <libraries>... [NEEDS <targets>...]) makes <folder>_tests.
# THREADS also runs them under the thread sanitizer.
function(zelt_tests folder)
    cmake_parse_arguments(ARG "THREADS" "" "LINK;NEEDS" ${ARGN})
    zelt_sources(sources ${folder})
    if(NOT sources)
        return() # The layer has no tests yet.
    endif()
    string(REPLACE / _ target ${folder}_tests)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
    if(ARG_THREADS)
        add_dependencies(threaded_tests ${target})
        set(labels PROPERTIES LABELS threads ENVIRONMENT
                   TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp)
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES ${labels})
endfunction()
