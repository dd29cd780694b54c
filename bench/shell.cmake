# Frames per second of the program shell on the headless driver: an empty scene, and a
# scene that draws the whole board each frame.
mj_add_bench(shell_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp
  LIBS app)
add_dependencies(shell_bench res_sheets sound_files hai_dat)
