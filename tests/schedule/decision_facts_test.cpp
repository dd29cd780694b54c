// The facts the discard rules share within one decision: worked out at the first read of a
// decision and kept until the decision ends; outside a decision worked out at every read.
#include <gtest/gtest.h>

#include "ai/base/decision_facts.h"

namespace {

// computed counts the calls to read_source, so a test can tell a kept fact from a fresh one;
// source is what the next computation returns.
int computed = 0;
int source = 0;

int read_source() {
  computed++;
  return source;
}

}  // namespace

// With no ai_decision_scope alive, nothing is cached: two reads give two computations, each seeing
// the current source.
TEST(DecisionFacts, OutsideADecisionEveryReadWorksTheFactOut) {
  decision_fact<int> fact;
  computed = 0;
  source = 1;
  EXPECT_EQ(1, fact.get(read_source));
  source = 2;
  EXPECT_EQ(2, fact.get(read_source));
  EXPECT_EQ(2, computed);
  EXPECT_EQ(0, ai_decision_serial);
}

TEST(DecisionFacts, ADecisionKeepsItsFirstReadUntilItEnds) {
  decision_fact<int> fact;
  computed = 0;
  {
    const ai_decision_scope decision;
    source = 5;
    EXPECT_EQ(5, fact.get(read_source));
    source = 6;
    EXPECT_EQ(5, fact.get(read_source)) << "kept within the decision";
    {
      // A nested scope joins the outer decision, so the fact worked out at 5 survives it; computed
      // stays at 1.
      const ai_decision_scope inner;  // part of the same decision
      EXPECT_EQ(5, fact.get(read_source));
    }
    EXPECT_EQ(5, fact.get(read_source)) << "the inner scope does not end the decision";
    EXPECT_EQ(1, computed);
  }
  // Once the outermost scope ends, the serial drops back to 0, and the next scope opens a fresh
  // decision.
  EXPECT_EQ(0, ai_decision_serial);
  const ai_decision_scope next;
  EXPECT_EQ(6, fact.get(read_source)) << "a new decision works it out anew";
  EXPECT_EQ(2, computed);
}

// With a limit of 2, the first two table addresses get kept entries and a third is recomputed on
// every read: the reads total 4 computations (10, 20, 30, 40).
TEST(DecisionFacts, TablesKeepTheirOwnFactsUpToTheLimit) {
  static const int tables[4] = {};
  decision_facts_by_table<int, 2> facts;
  computed = 0;
  const ai_decision_scope decision;
  source = 10;
  EXPECT_EQ(10, facts.get(&tables[0], read_source));
  source = 20;
  EXPECT_EQ(20, facts.get(&tables[1], read_source));
  source = 30;
  EXPECT_EQ(30, facts.get(&tables[2], read_source)) << "beyond the limit";
  source = 40;
  EXPECT_EQ(40, facts.get(&tables[2], read_source)) << "beyond the limit: never kept";
  EXPECT_EQ(10, facts.get(&tables[0], read_source));
  EXPECT_EQ(20, facts.get(&tables[1], read_source));
  EXPECT_EQ(4, computed);
}

// Keys share a slot when their hashes do: the later one replaces the earlier.
decision_facts_by_key<int, int, 4> keyed;

TEST(DecisionFacts, KeysKeepTheirFactsInTheirSlotUntilAnotherKeyTakesIt) {
  computed = 0;
  source = 1;
  EXPECT_EQ(1, keyed.get(7, 0, read_source));
  source = 2;
  EXPECT_EQ(2, keyed.get(7, 0, read_source)) << "outside a decision nothing is kept";
  {
    const ai_decision_scope decision;
    source = 3;
    EXPECT_EQ(3, keyed.get(7, 0, read_source));
    EXPECT_EQ(3, keyed.get(8, 1, read_source));
    source = 4;
    EXPECT_EQ(3, keyed.get(7, 0, read_source));
    // Hash 5 modulo 4 entries is slot 1, which key 8 already holds, so the cached 3 returns with
    // no computation.
    EXPECT_EQ(3, keyed.get(8, 5, read_source)) << "the slot is the hash modulo the entries";
    // Hash 4 lands in slot 0 and evicts key 7, so the following read of key 7 recomputes, making
    // 6.
    EXPECT_EQ(4, keyed.get(9, 4, read_source)) << "another key in key 7's slot";
    source = 5;
    EXPECT_EQ(5, keyed.get(7, 0, read_source)) << "key 7 was replaced";
    EXPECT_EQ(6, computed);
  }
  const ai_decision_scope next;
  EXPECT_EQ(5, keyed.get(8, 1, read_source)) << "a new decision works it out anew";
  EXPECT_EQ(7, computed);
}
