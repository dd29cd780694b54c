mj_add_bench(bench_schedule
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/schedule_bench.cpp
  LIBS game)
