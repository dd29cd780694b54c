mj_add_bench(bench_core
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core_bench.cpp
  LIBS core)
add_dependencies(bench_core hai_dat)
