// Facts of the hand under decision that many discard rules work out alike. While one discard
// decision is under way (ai_discard_decide walking the schedule) the analysis, the hand and the
// table stand still, and the schedule calls the same rules again and again with other
// arguments; a fact worked out on its first use then serves every later call of that decision,
// read-only. Outside a decision (a rule called on its own, as the tests call them) nothing is
// kept: every read works the fact out afresh, so a rule reads the same whatever ran before.
//
//   static decision_facts_by_table<uint64_t, 32> fits;          // one per static stage table
//   if (fits.get(&stage, [&] { return tiles_fitting(stage); }) == 0) return false;
//
//   decision_facts_by_key<uint64_t, uint32_t, 512> suits;        // at namespace scope
//   return suits.get(key, hash_of(key), [&] { return suits_of(key); });
#pragma once
#include <cstddef>
#include <cstdint>

// The number of the discard decision under way; 0 when none is.
extern int64_t ai_decision_serial;

// Writes every page of a table that keeps facts for the decisions, as the program starts: a
// page first written during a decision would make that decision wait for the system to
// provide it. Returns true, for use as the initialiser of a namespace-scope flag.
bool decision_table_prepare(void* table, size_t bytes);

// Marks one discard decision, from construction to destruction (the outermost one counts).
class ai_decision_scope {
 public:
  ai_decision_scope();
  ~ai_decision_scope();
  ai_decision_scope(const ai_decision_scope&) = delete;
  ai_decision_scope& operator=(const ai_decision_scope&) = delete;

 private:
  bool opened_;
};

// One fact: worked out by `compute` at its first read in a decision, then kept until the next.
template <class T>
class decision_fact {
 public:
  template <class Compute>
  const T& get(const Compute& compute) {
    if (ai_decision_serial == 0 || serial_ != ai_decision_serial) {
      value_ = compute();
      serial_ = ai_decision_serial;
    }
    return value_;
  }

 private:
  int64_t serial_ = 0;
  T value_{};
};

// Facts kept by the address of the static table they are about (a rule's stage or row table,
// which lives as long as the program): up to `Tables` of them in one decision, any further
// one worked out afresh at every read.
template <class T, int32_t Tables>
class decision_facts_by_table {
 public:
  template <class Compute>
  const T& get(const void* table, const Compute& compute) {
    if (ai_decision_serial == 0) return scratch_ = compute();
    if (serial_ != ai_decision_serial) {
      used_ = 0;
      serial_ = ai_decision_serial;
    }
    for (int32_t i = 0; i < used_; i++)
      if (table_[i] == table) return value_[i];
    if (used_ == Tables) return scratch_ = compute();
    value_[used_] = compute();
    table_[used_] = table;
    return value_[used_++];
  }

 private:
  int64_t serial_ = 0;
  int32_t used_ = 0;
  const void* table_[Tables] = {};
  T value_[Tables] = {};
  T scratch_{};
};

// Facts kept by a key made of what they are about (a case or shape a rule may build on the
// stack, so that one address holds other ones in other calls), in a table of `Entries` slots
// picked by the caller's hash of the key: a key finds its fact when its slot holds that key
// from this decision, else the fact is worked out and replaces what the slot held. get() takes
// the key itself or a view of one that a Key compares with (==) and is assigned from, so a
// large key need not be copied to be looked up. Declare one at namespace scope: its pages are
// written as the program starts (decision_table_prepare), never first during a decision.
template <class Key, class T, int32_t Entries>
class decision_facts_by_key {
 public:
  decision_facts_by_key() { decision_table_prepare(entries_, sizeof entries_); }
  decision_facts_by_key(const decision_facts_by_key&) = delete;
  decision_facts_by_key& operator=(const decision_facts_by_key&) = delete;

  template <class Ask, class Compute>
  T get(const Ask& key, uint64_t hash, const Compute& compute) {
    if (ai_decision_serial == 0) return compute();
    entry& e = entries_[hash % Entries];
    if (e.serial != ai_decision_serial || !(e.key == key)) {
      e.serial = ai_decision_serial;
      e.key = key;
      e.value = compute();
    }
    return e.value;
  }

 private:
  struct entry {
    int64_t serial = 0;
    Key key{};
    T value{};
  };
  entry entries_[Entries];
};
