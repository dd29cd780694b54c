// The stand-ins of the registry's NOT_BUILT entries that belong to one folder. The build
// generates one source per folder library that defines MJ_REGISTRY_FOLDER_<folder>, includes
// the folder's headers and then this file; each stand-in does nothing and returns its
// NOT_BUILT result (0 by default). Because it is defined in the same library as the real
// function would be, and the project's libraries are linked whole, a real definition beside
// a stand-in fails the link.
#include "ai/base/registry.h"

// Every folder that owns entries; an entry naming any other folder does not compile.
#define MJ_IN_FOLDER_reading MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_tenpai MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_policy MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_plan MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_rules_loose MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_rules_pair MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_rules_block MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_rules_shape MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_defence MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_rules_yaku MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_naki MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_records MJ_REGISTRY_DROP_
#define MJ_IN_FOLDER_probe MJ_REGISTRY_DROP_

#if defined(MJ_REGISTRY_FOLDER_reading)
#undef MJ_IN_FOLDER_reading
#define MJ_IN_FOLDER_reading MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_tenpai)
#undef MJ_IN_FOLDER_tenpai
#define MJ_IN_FOLDER_tenpai MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_policy)
#undef MJ_IN_FOLDER_policy
#define MJ_IN_FOLDER_policy MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_plan)
#undef MJ_IN_FOLDER_plan
#define MJ_IN_FOLDER_plan MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_rules_loose)
#undef MJ_IN_FOLDER_rules_loose
#define MJ_IN_FOLDER_rules_loose MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_rules_pair)
#undef MJ_IN_FOLDER_rules_pair
#define MJ_IN_FOLDER_rules_pair MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_rules_block)
#undef MJ_IN_FOLDER_rules_block
#define MJ_IN_FOLDER_rules_block MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_rules_shape)
#undef MJ_IN_FOLDER_rules_shape
#define MJ_IN_FOLDER_rules_shape MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_defence)
#undef MJ_IN_FOLDER_defence
#define MJ_IN_FOLDER_defence MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_rules_yaku)
#undef MJ_IN_FOLDER_rules_yaku
#define MJ_IN_FOLDER_rules_yaku MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_naki)
#undef MJ_IN_FOLDER_naki
#define MJ_IN_FOLDER_naki MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_records)
#undef MJ_IN_FOLDER_records
#define MJ_IN_FOLDER_records MJ_REGISTRY_KEEP_
#elif defined(MJ_REGISTRY_FOLDER_probe)
#undef MJ_IN_FOLDER_probe
#define MJ_IN_FOLDER_probe MJ_REGISTRY_KEEP_
#endif

#define MJ_STUB_TUPLE_DISCARD(id, folder, name, arity, replace) (folder, void, name, arity)
#define MJ_STUB_TUPLE_CALL(folder, ret, name, arity) (folder, ret, name, arity)
#define MJ_STUB_DEFINE_(folder, ret, name, arity, ...)                  \
  MJ_IN_FOLDER_##folder(ret name(MJ_PARAMS_##arity) {                   \
    MJ_UNUSED_##arity return MJ_REGISTRY_FIRST_(__VA_ARGS__ __VA_OPT__(, ) ret()); \
  })
#define MJ_STUB_SPREAD_(...) MJ_STUB_DEFINE_(__VA_ARGS__)
#define MJ_STUB_UNPACK_(tuple, ...) MJ_STUB_SPREAD_(MJ_REGISTRY_UNPAREN_ tuple, __VA_ARGS__)

#define DISCARD(...)
#define CALL(...)
#define NOT_BUILT(entry, ...) MJ_STUB_UNPACK_(MJ_STUB_TUPLE_##entry, __VA_ARGS__)
#ifndef MJ_REGISTRY_FILE
#define MJ_REGISTRY_FILE "ai/base/registry.def"
#endif
#include MJ_REGISTRY_FILE
#undef DISCARD
#undef CALL
#undef NOT_BUILT
