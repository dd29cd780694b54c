mj_add_bench(bench_ai
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ai_bench.cpp
  LIBS ai_plan ai_policy)
add_dependencies(bench_ai hai_dat)
