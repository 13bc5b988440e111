# One library for each folder of src/, and one program for each folder of tests/ and bench/.

include(GoogleTest)

function(cardhall_sources folder out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# cardhall_floor(FOLDER [LIBRARY]...): the library FOLDER, standing on the given libraries.
function(cardhall_floor folder)
    cardhall_sources(${folder} sources)
    if(NOT sources)
        add_library(${folder} INTERFACE)
        target_link_libraries(${folder} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# cardhall_tests(FOLDER [LIBRARY]...): the program FOLDER_tests, with each of its tests known to ctest.
function(cardhall_tests folder)
    cardhall_sources(${folder} sources)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# cardhall_benchmarks(FOLDER [LIBRARY]...): the program FOLDER_bench. It is part of the target `benchmarks`.
function(cardhall_benchmarks folder)
    cardhall_sources(${folder} sources)
    add_executable(${folder}_bench ${sources})
    target_link_libraries(${folder}_bench PRIVATE ${ARGN} bench_limits)
    add_dependencies(benchmarks ${folder}_bench)
endfunction()
