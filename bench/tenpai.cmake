mj_add_bench(bench_tenpai
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tenpai_bench.cpp
  LIBS ai_plan ai_policy ai_tenpai)
add_dependencies(bench_tenpai hai_dat)
