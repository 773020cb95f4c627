list(APPEND BENCH_SOURCES kits/VehicleBench.cpp)
