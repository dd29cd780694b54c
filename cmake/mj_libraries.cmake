# The project's libraries, one per folder, and how programs link them.
#
# Every program (the game, tools, tests, benchmarks) links the project's libraries whole: all of
# their objects, each library once, ahead of everything else. A function defined twice, such
# as a real AI rule beside the stand-in of its NOT_BUILT registry line, then fails the link
# instead of one definition silently winning. Libraries link each other the usual way.

# mj_library(name [REGISTRY folder HEADERS h...] LINKS lib...): the static library of the
# current folder from every .cpp in it but main.cpp. With REGISTRY, a generated source defines
# the stand-ins of the registry's NOT_BUILT entries of that folder, seeing the listed headers.
function(mj_library name)
  cmake_parse_arguments(L "" "REGISTRY" "HEADERS;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(L_REGISTRY)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/not_built_${L_REGISTRY}.cpp)
    set(text "// Generated: stand-ins of the registry's NOT_BUILT entries of ${L_REGISTRY}/.\n")
    foreach(h IN LISTS L_HEADERS)
      string(APPEND text "#include \"${h}\"\n")
    endforeach()
    string(APPEND text "#define MJ_REGISTRY_FOLDER_${L_REGISTRY}\n#include \"ai/base/registry_stubs.h\"\n")
    file(CONFIGURE OUTPUT ${stub} CONTENT "${text}")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY MJ_PROJECT_LIBS ${name})
  # The folders are added bottom-up (MJ_LIBRARY_DIRS); a library may link only those below it.
  set_target_properties(${name} PROPERTIES MJ_LAYER_RANK ${MJ_LAYER_RANK})
  get_property(project_libs GLOBAL PROPERTY MJ_PROJECT_LIBS)
  foreach(lib IN LISTS L_LINKS)
    if(lib IN_LIST project_libs)
      get_target_property(rank ${lib} MJ_LAYER_RANK)
      if(NOT rank LESS MJ_LAYER_RANK)
        message(FATAL_ERROR "${name} links ${lib}, which is not in a layer below it")
      endif()
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# The project libraries `target` reaches through its links, each once.
function(mj_project_closure out)
  get_property(project_libs GLOBAL PROPERTY MJ_PROJECT_LIBS)
  set(seen)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(links ${item} LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(result)
  foreach(item IN LISTS seen)
    if(item IN_LIST project_libs)
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# mj_link(target scope lib...): a library links the usual way; a program first takes every
# project library it reaches, whole and once, then the libraries themselves for their own
# outside dependencies (which then pull in nothing twice).
function(mj_link target scope)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    mj_project_closure(whole ${ARGN})
    if(whole)
      set(items "-Wl,--push-state,--whole-archive")
      foreach(lib IN LISTS whole)
        list(APPEND items "$<TARGET_FILE:${lib}>")
      endforeach()
      list(APPEND items "-Wl,--pop-state")
      target_link_libraries(${target} ${scope} ${items})
      add_dependencies(${target} ${whole})
    endif()
  endif()
  target_link_libraries(${target} ${scope} ${ARGN})
endfunction()
