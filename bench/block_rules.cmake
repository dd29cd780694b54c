mj_add_bench(bench_block_rules
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/block_rules_bench.cpp
  LIBS game)
add_dependencies(bench_block_rules hai_dat)
