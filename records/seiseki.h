// Statistics records (対局データ): one general and one riichi record per character id,
// counts and sums only besides rating and rank. Both arrays together are the raw image of
// data/seiseki.dat. This file also holds the steps the match flow runs during a hand.
#pragma once
#include <cstdint>

constexpr int32_t SEISEKI_CHARAS = 40;
constexpr int32_t RATING_INITIAL = 1500;
constexpr int32_t SEISEKI_DAN_MAX = 19;  // ranks 0 (新人) .. 19 (十段)
constexpr int32_t SEISEKI_YAKU_SLOTS = 100;

// Character ids (chara_id) that receive data.
enum : int32_t {
  CHARA_HUMAN_ALL = 4,
  CHARA_HUMAN_VS_BEGINNER = 5,
  CHARA_HUMAN_VS_INTERMEDIATE = 6,
  CHARA_HUMAN_VS_ADVANCED = 7,
  CHARA_COM_BEGINNER = 11,      // 11-16, one per trait
  CHARA_COM_INTERMEDIATE = 21,  // 21-26
};

// Every [2] pair is indexed by the seat's role when recorded: 0 dealer, 1 non-dealer.
struct seiseki_record {
  int32_t match_count;                      // 0
  int32_t rank_count[4];                    // 1-4
  int32_t point_total;                      // 5
  int32_t tobi_count;                       // 6
  int32_t kyoku_count[2];                   // 7-8
  int32_t agari_count[2];                   // 9-10
  int32_t tsumo_count[2];                   // 11-12
  int32_t ron_count[2];                     // 13-14
  int32_t agari_ten_total[2];               // 15-16
  int32_t tsumo_ten_total[2];               // 17-18
  int32_t ron_ten_total[2];                 // 19-20
  int32_t agari_dora_total[2];              // 21-22
  int32_t agari_junme_total[2];             // 23-24
  int32_t houjuu_count[2];                  // 25-26
  int32_t houjuu_riichi_count[2];           // 27-28
  int32_t houjuu_ten_total[2];              // 29-30
  int32_t riichi_count[2];                  // 31-32
  int32_t riichi_agari_count[2];            // 33-34
  int32_t riichi_agari_ten_total[2];        // 35-36
  int32_t naki_count[2];                    // 37-38
  int32_t naki_agari_count[2];              // 39-40
  int32_t naki_agari_ten_total[2];          // 41-42
  int32_t ryuukyoku_count[2];               // 43-44
  int32_t ryuukyoku_gain_count[2];          // 45-46
  int32_t ryuukyoku_no_gain_count[2];       // 47-48
  int32_t tenpai_count[2];                  // 49-50
  int32_t tenpai_junme_total[2];            // 51-52
  int32_t tenpai_order_count[2][4];         // 53-60
  int32_t yaku_count[SEISEKI_YAKU_SLOTS];   // 61-160
  int32_t haipai_shanten_total[4];          // 161-164: least, normal, seven pairs, thirteen orphans
  int32_t haipai_shanten_min_dist[7];       // 165-171
  int32_t haipai_shanten_normal_dist[9];    // 172-180
  int32_t haipai_shanten_chiitoi_dist[7];   // 181-187
  int32_t haipai_shanten_kokushi_dist[14];  // 188-201
  int32_t chombo_naki_count;                // 202
  int32_t chombo_agari_count;               // 203
  int32_t han_dist[4][2][15];               // 204-323 [kind][dealer][han class]
  int32_t dora_dist[4][2][8];               // 324-387 [kind][dealer][dora class, 7 = sum]
  int32_t rating;                           // 388
  int32_t dan;                              // 389
  int32_t dan_point;                        // 390
};
static_assert(sizeof(seiseki_record) == 391 * 4);

struct seiseki_riichi_record {
  int32_t riichi_count[2];                    // 0-1
  int32_t agari_count[2];                     // 2-3
  int32_t tsumo_count[2];                     // 4-5
  int32_t junme_total[2];                     // 6-7
  int32_t machi_left_total[2];                // 8-9
  int32_t ippatsu_count[2];                   // 10-11
  int32_t ippatsu_tsumo_count[2];             // 12-13
  int32_t furiten_count[2];                   // 14-15
  int32_t rank_count[2][4];                   // 16-23
  int32_t order_count[2][4];                  // 24-31
  int32_t machi_shape_count[2][6];            // 32-43
  int32_t machi_shape_agari_count[2][6];      // 44-55
  int32_t jihai_tanki_left_count[2][4];       // 56-63
  int32_t jihai_tanki_dora_left_count[2][4];  // 64-71
};
static_assert(sizeof(seiseki_riichi_record) == 72 * 4);

constexpr int32_t SEISEKI_FILE_BYTES = SEISEKI_CHARAS * (391 + 72) * 4;  // 74,080
static_assert(SEISEKI_FILE_BYTES == 74080);

// Wait shapes of a riichi (index of machi_shape_count and riichi_machi_shape).
enum : int32_t {
  RIICHI_MACHI_TANKI = 0,
  RIICHI_MACHI_PENCHAN = 1,
  RIICHI_MACHI_KANCHAN = 2,
  RIICHI_MACHI_CHIITOI = 3,
  RIICHI_MACHI_KOKUSHI = 4,
  RIICHI_MACHI_OTHER = 5,
};

extern seiseki_record seiseki[SEISEKI_CHARAS];
extern seiseki_riichi_record seiseki_riichi[SEISEKI_CHARAS];
extern const char* const seiseki_set_names[SEISEKI_CHARAS];
extern const int32_t seiseki_chara_listed[SEISEKI_CHARAS];

// Both arrays to zero and every rating to RATING_INITIAL: a fresh or deleted history.
void seiseki_clear();
// Furthest a rating can be from RATING_INITIAL. A match moves a rating by some thirty points,
// pulled towards the table's mean; only the rounding and the order in which the rows are rated
// let a whole table's level creep, by a small fraction of a point a match even with the places
// chosen to push it (never more than the two points the four roundings can add). A million
// points would take hundreds of thousands of matches, and stays far from the 32-bit limits.
constexpr int32_t SEISEKI_RATING_SWING_MAX = 1000000;

// Repairs, after a load, every field that no history of play can produce, so a damaged file
// cannot show nonsense or be saved back: counts and sums below zero become 0, and one at
// INT32_MAX (the point total too), which seiseki_add never writes, is lowered by one; a whole
// that play adds up from its parts becomes their sum (matches and places, riichi wins and their wait
// shapes, the closed-hand han and dora rows and their riichi and dama halves, the starting-hand
// shanten sums); parts are then held to their whole, the whole repaired first (wins, draws,
// riichi, open hands and tenpai within the hands, tsumo and ron within the wins, riichi and
// open-hand wins together within the wins and each within its riichi or open hands, the wins by
// han within the wins of their kind, the wins by dora within those by han, a yaku within the
// wins, the riichi breakdowns within the riichi); a sum of points, turns or dora is 0 while its
// count is (the point total while there are no matches), and the points of tsumo and ron wins,
// and those of riichi and open-hand wins, stay within the points of all wins (nagashi mangan
// adds to these alone); figures that cannot be told apart from their damage (starting-hand
// distributions of different deals, riichi breakdowns that disagree) start again; the rank
// stays 0-19, at most one per match, with its points within the rank; a rating stays within
// SEISEKI_RATING_SWING_MAX of 1500, and exactly 1500 before the first match. The human's total
// (CHARA_HUMAN_ALL) is then set from its repaired levels as seiseki_human_merge sets it; a level
// whose figures would take a sum of the total past what a count holds is damaged and starts
// again, both its records. One pass settles: repairing the result again changes nothing. Returns 1 when anything
// changed.
int32_t seiseki_sanitize();
// For tests: the cleared state.
void seiseki_reset();

// The most a count or sum of the records keeps: one below the 32-bit limit, which the loader
// takes for damage (a counter stopped there no longer counts while its parts go on).
constexpr int32_t SEISEKI_COUNT_MAX = INT32_MAX - 1;

// Adds to a counter or sum of the records, stopping at SEISEKI_COUNT_MAX and INT32_MIN instead of
// wrapping: the file keeps 32-bit fields, and a history long enough to reach them must not turn
// negative, nor write a figure the loader repairs.
void seiseki_add(int32_t& field, int64_t amount);

// In-play steps run by the match flow.

// Starting-hand shanten of seats 0-3 (the deal, once all four 13-tile hands are sorted).
void seiseki_haipai_record();

// Tenpai progress of `seat` right after the AI analysis of its turn; `shanten_best` is the
// analysis' best shanten over the discards (<= 0: some discard keeps the hand tenpai).
void seiseki_tenpai_progress(int32_t seat, int32_t shanten_best);

// The wait of an accepted riichi as the tenpai-form chooser's first candidate reports it.
struct seiseki_riichi_wait {
  int32_t machi_type;   // 0 none, 1 single, 2 edge, 3 closed, 4 seven pairs, 5 thirteen orphans
  int32_t machi_kinds;  // wait kinds with a copy left
  int32_t machi_left;   // unseen copies of the waits
  int32_t furiten;      // 1 = the riichi is furiten
  int32_t machi_hai;    // first wait tile
  int32_t machi_dora;   // 1 = that tile is a dora (its dora value is above 0)
};
// Maps the chooser's wait type and kind count to a wait shape 0-5.
int32_t seiseki_riichi_machi_shape(int32_t machi_type, int32_t machi_kinds);
// Riichi statistics of `seat` once its riichi is accepted (stick paid, scores' tie digits
// re-applied); also stores riichi_machi_shape[seat] for the win statistics.
void seiseki_riichi_accepted(int32_t seat, const seiseki_riichi_wait& wait);

// A false win of the human (the click that dismisses the chombo result).
void seiseki_chombo_record();

// What seiseki_update records.
enum : int32_t {
  SEISEKI_EVENT_MATCH_END = 0,
  SEISEKI_EVENT_RYUUKYOKU = 1,
  SEISEKI_EVENT_TOCHUU_RYUUKYOKU = 2,
  SEISEKI_EVENT_AGARI = 3,
  SEISEKI_EVENT_NAGASHI = 4,
};

// Adds the hand just dismissed, or the finished match, to the statistics. The settlement calls
// it at every result click, before anything of the hand is cleared.
void seiseki_update(int32_t seiseki_event);

// The human's total record (CHARA_HUMAN_ALL) becomes the sum of its per-level records, all
// but its own rating and rank; right after the match-end recording.
void seiseki_human_merge();

// Deletes every statistic: both arrays cleared, every rating RATING_INITIAL, and the file
// written. When the file cannot be written the records in memory are left as they were (the
// old file would bring them back at the next load anyway). 1 when deleted, 0 when not.
int32_t seiseki_delete_all();
