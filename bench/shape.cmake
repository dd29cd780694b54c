mj_add_bench(bench_shape_rules
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shape_rules_bench.cpp
  LIBS game)
add_dependencies(bench_shape_rules hai_dat)
