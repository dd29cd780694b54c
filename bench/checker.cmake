# The win checker's trials driven headless: trials per second with the full COM discard.
mj_add_bench(bench_checker
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/checker_bench.cpp
  LIBS learn)
add_dependencies(bench_checker hai_dat)
