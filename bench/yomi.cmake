mj_add_bench(bench_yomi
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/yomi_bench.cpp
  LIBS ai_plan ai_policy)
