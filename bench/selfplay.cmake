# Whole headless matches through the real frame and scenes, without frame pacing: frames and
# complete hands per second of real time.
mj_add_bench(selfplay_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/selfplay_bench.cpp
  LIBS selfplay)
add_dependencies(selfplay_bench res_sheets sound_files hai_dat)
