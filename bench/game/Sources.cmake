# Sources of bench/game
list(APPEND BENCH_SOURCES game/SoundBench.cpp)
list(APPEND BENCH_SOURCES game/VrBench.cpp)
list(APPEND BENCH_SOURCES game/HighwayBench.cpp)
list(APPEND BENCH_SOURCES game/StartupBench.cpp)
list(APPEND BENCH_SOURCES game/ZombieBench.cpp)
list(APPEND BENCH_SOURCES game/ParkingBench.cpp)
