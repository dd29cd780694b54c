# The spread of the COM's turn and claim decision times over four-COM matches, clocked through
# the linker's wrap of the AI's entry points as selfplay --turn-times does.
mj_add_bench(turn_tail_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/turn_tail_bench.cpp ${CMAKE_SOURCE_DIR}/tools/selfplay/turn_time_hooks.cpp
  LIBS selfplay)
target_link_libraries(turn_tail_bench PRIVATE "-Wl,--wrap=_Z10ai_analyzeii" "-Wl,--wrap=_Z17ai_discard_decidei"
                      "-Wl,--wrap=_Z13ai_naki_chainii")
add_dependencies(turn_tail_bench res_sheets sound_files hai_dat)
