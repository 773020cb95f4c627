list(APPEND BENCH_SOURCES engine/CoreBench.cpp)
