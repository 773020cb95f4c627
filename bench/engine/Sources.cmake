list(APPEND BENCH_SOURCES engine/CoreBench.cpp)
list(APPEND BENCH_SOURCES engine/InputBench.cpp)
list(APPEND BENCH_SOURCES engine/AudioBench.cpp)
list(APPEND BENCH_SOURCES engine/UiBench.cpp)
