mj_add_bench(bench_defence
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/defence_bench.cpp
  LIBS ai_defence)
add_dependencies(bench_defence hai_dat)
