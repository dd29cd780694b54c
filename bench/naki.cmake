mj_add_bench(bench_naki
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/naki_bench.cpp
  LIBS ai_naki)
add_dependencies(bench_naki hai_dat)
