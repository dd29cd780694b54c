# One frame of the match table: draw_table of a busy late-hand table, and of the heaviest view
# (open wall, tile-status panel, side menu).
mj_add_bench(bench_table
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_bench.cpp
  LIBS app ai_plan ai_policy)
add_dependencies(bench_table res_sheets)
