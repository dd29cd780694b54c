# Frames per second of the headless driver: an empty frame, and a frame that fills and
# blits the whole board once.
mj_add_bench(platform_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp
  LIBS platform)
