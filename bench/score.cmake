mj_add_bench(bench_score
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/score_bench.cpp
  LIBS core)
add_dependencies(bench_score hai_dat)
