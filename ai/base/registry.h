// Helpers for reading the registry of entry points (ai/base/registry.def): the parameter and
// argument lists of an entry by its arity. Every argument of an entry point is an int32_t.
#pragma once
#include <cstdint>

#define MJ_PARAMS_0
#define MJ_PARAMS_1 int32_t a0
#define MJ_PARAMS_2 MJ_PARAMS_1, int32_t a1
#define MJ_PARAMS_3 MJ_PARAMS_2, int32_t a2
#define MJ_PARAMS_4 MJ_PARAMS_3, int32_t a3
#define MJ_PARAMS_5 MJ_PARAMS_4, int32_t a4
#define MJ_PARAMS_6 MJ_PARAMS_5, int32_t a5
#define MJ_PARAMS_7 MJ_PARAMS_6, int32_t a6

#define MJ_UNUSED_0
#define MJ_UNUSED_1 (void)a0;
#define MJ_UNUSED_2 MJ_UNUSED_1 (void)a1;
#define MJ_UNUSED_3 MJ_UNUSED_2 (void)a2;
#define MJ_UNUSED_4 MJ_UNUSED_3 (void)a3;
#define MJ_UNUSED_5 MJ_UNUSED_4 (void)a4;
#define MJ_UNUSED_6 MJ_UNUSED_5 (void)a5;
#define MJ_UNUSED_7 MJ_UNUSED_6 (void)a6;

// The first `arity` values of the array a, as call arguments.
#define MJ_ARGS_0(a)
#define MJ_ARGS_1(a) a[0]
#define MJ_ARGS_2(a) MJ_ARGS_1(a), a[1]
#define MJ_ARGS_3(a) MJ_ARGS_2(a), a[2]
#define MJ_ARGS_4(a) MJ_ARGS_3(a), a[3]
#define MJ_ARGS_5(a) MJ_ARGS_4(a), a[4]
#define MJ_ARGS_6(a) MJ_ARGS_5(a), a[5]
#define MJ_ARGS_7(a) MJ_ARGS_6(a), a[6]

#define MJ_REGISTRY_FIRST_(x, ...) x
#define MJ_REGISTRY_UNPAREN_(...) __VA_ARGS__
#define MJ_REGISTRY_KEEP_(...) __VA_ARGS__
#define MJ_REGISTRY_DROP_(...)
