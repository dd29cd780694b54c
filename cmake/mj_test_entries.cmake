# Run after a test program is linked: asks it for its GoogleTest cases and writes the CTest
# entries, one per suite (each its own process running Suite.*), and one per case for the
# suites named in EACH_CASE (long cases that should run side by side).
#
#   cmake -DPROGRAM=<path> -DPREFIX=<name> -DOUTPUT=<file> -DWORKDIR=<dir> -DTIMEOUT=<s>
#         -DEACH_CASE=<suite,...> -P mj_test_entries.cmake
#
# The program prints "[ RUN      ] Suite.Case" before each case, so the output of a failed
# entry names the case that failed, even when a sanitizer ends the process in it. A run in which
# something could not run and nothing failed ends with a "[ NOT RUN  ]" line
# (tests/support/test_main.cpp): CTest shows that entry as skipped, not passed.

cmake_policy(VERSION 3.25)

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Lines such as "Suite." or "Prefix/Suite.  # TypeParam = int", then "  Case" or
# "  Case/0  # GetParam() = 0" under each.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite})
  elseif(suite AND line MATCHES "^  ([A-Za-z_][A-Za-z0-9_/]*)$")
    list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${listing}")
endif()

set(text "# Generated from ${PROGRAM} --gtest_list_tests.\n")
macro(mj_entry name filter cost)
  string(APPEND text
    "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " TIMEOUT ${TIMEOUT} COST ${cost} SKIP_REGULAR_EXPRESSION [==[\\[ NOT RUN  \\]]==])\n")
endmacro()
string(REPLACE "," ";" each_case "${EACH_CASE}")
# A suite named for entries of its own that the program does not have (a typo, a suite renamed)
# would quietly run as one entry again.
foreach(suite IN LISTS each_case)
  if(NOT suite IN_LIST suites)
    message(FATAL_ERROR "${PROGRAM} has no test suite ${suite} (named in EACH_CASE)")
  endif()
endforeach()
foreach(suite IN LISTS suites)
  if(suite IN_LIST each_case)
    # Cost only orders a first run, before CTest has timed anything: these start first.
    foreach(case IN LISTS cases_${suite})
      mj_entry("${PREFIX}/${suite}.${case}" "${suite}.${case}" 1000)
    endforeach()
  else()
    mj_entry("${PREFIX}/${suite}" "${suite}.*" 0)
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${text}")
