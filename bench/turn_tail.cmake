# The spread of the COM's turn and claim decision times over four-COM matches, clocked through
# the linker's wrap of the AI's entry points as selfplay --turn-times does.
mj_add_bench(turn_tail_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/turn_tail_bench.cpp LIBS selfplay)
mj_use_turn_time_hooks(turn_tail_bench)
add_dependencies(turn_tail_bench res_sheets sound_files hai_dat)
