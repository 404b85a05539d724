# Clang by default, because the fuzz targets need it. Set CXX to build with another compiler.
if(NOT DEFINED ENV{CXX})
    find_program(CMAKE_CXX_COMPILER NAMES clang++-16 clang++ c++)
endif()
