// The fold policy's chain: every row in the order it is tried. A rule row names its
// condition, the code and mode it writes (FOLD_KEEP: left as it stands) and its lines; a step
// row runs a step of the frame. New rows slot in by number within their group's range (see
// fold_frame.h); the table must stay in increasing order and end with FOLD_CHAIN_END.
#include "ai/policy/fold_rules.h"
#include "ai/policy/fold_rules_late.h"
#include "ai/policy/policy.h"

namespace {

constexpr int32_t KEEP = FOLD_KEEP;
constexpr int32_t PUSH = AI_FLAG_PUSH;
constexpr int32_t ORI = AI_FLAG_ORI;
constexpr int32_t NO_CHANCE = AI_FLAG_ORI_NO_CHANCE;
constexpr int32_t BETAORI = AI_FLAG_BETAORI;
constexpr int32_t KEISHIKI = AI_FLAG_KEISHIKI_TENPAI;

constexpr fold_row step(int32_t number, int32_t (*fn)(fold_situation&)) {
  return {number, KEEP, KEEP, nullptr, {}, fn};
}

// Lines several rows share.
constexpr const char* SUUKAN_DRAW = "・四槓算了で流局確定なので、安全な牌を捨てる";
constexpr const char* ENDS_LAST_1 = "・流局ノーテンだと、4位のまま終局してしまう";
constexpr const char* ENDS_LAST_2 = "・テンパイなら終局せずに次局になる。形式テンパイを考える";
constexpr const char* ESCAPE_LAST = "・流局テンパイならラス回避の可能性あり、形式テンパイを考える";
constexpr const char* MAY_END_LAST = "・流局ノーテンならラスで終局する可能性も、形式テンパイを考える";
constexpr const char* ENDS_LAST = "・流局ノーテンならラスで終局、形式テンパイを考える";
constexpr const char* UNKNOWN_TENPAI = "・他家がテンパイか不明、危険牌を捨てずに形式テンパイを狙う";
constexpr const char* LONE_RIICHI_LATE_1 = "・12巡以降、オーラス、1人立直、立直者が1人テンパイなら4位で終局";
constexpr const char* LONE_RIICHI_LATE_2 = "　オリることよりも、流局時に形式テンパイにはなるように優先する";
constexpr const char* LONE_RIICHI_EARLY_1 = "・オーラス、1人立直、立直者が1人テンパイなら4位で終局";
constexpr const char* LONE_RIICHI_EARLY_2 = "　オリない。和了を目指しつつ、無理そうなら形式テンパイを狙う";

constexpr fold_row ROWS[] = {
    // ---- Group 1: forced rules ----
    {1010, 997, KEISHIKI, fold_997_called_keishiki, {}, nullptr},
    {1020, 998, PUSH, fold_998_called_to_tenpai, {}, nullptr},
    {1030, 999, PUSH, fold_999_called_kuikae_held, {}, nullptr},
    {1040, 13888, BETAORI, fold_13888_agari_houki,
     {"・アガリ放棄中。テンパイは意味がないので、オリに徹する"}, nullptr},
    step(1050, fold_release_13750_dragons),
    step(1060, fold_release_13751_winds),
    step(1070, fold_hold_betaori),
    {1080, 13089, BETAORI, fold_13089_suukan_draw, {SUUKAN_DRAW}, nullptr},
    {1090, 13090, BETAORI, fold_13090_suukan_draw_four_melds, {SUUKAN_DRAW}, nullptr},
    {1100, 901, PUSH, fold_901_own_suukantsu, {"・四槓子が確定。オリずに和了を目指して打つ"}, nullptr},
    {1110, 13002, BETAORI, fold_13002_haitei_any_tenpai,
     {"・海底牌、何を捨ててもテンパイ。最も安全なものを捨てる"}, nullptr},
    {1120, 13000, BETAORI, fold_13000_haitei_dealer_riichi,
     {"・親が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
      "　まだ自分の親が残っているので、ここでは無理をしない"},
     nullptr},
    {1130, 13001, BETAORI, fold_13001_haitei_top_lead,
     {"・1位、2位と4000点差以上ある、他家が立直している",
      "　海底牌を放銃するリスクよりも、テンパイ崩してでも放銃しない"},
     nullptr},
    {1140, 13020, BETAORI, fold_13020_haitei_oorasu_place_kept,
     {"・他家が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
      "　オーラス、4位以外、流局ノーテンでも順位の変動がない"},
     nullptr},
    {1150, 13673, BETAORI, fold_13673_nagashi_certain,
     {"・残りのツモがない、他家が流し満貫を確定。安全な牌を捨てる",
      "　流局テンパイでも意味がない。振らないことを優先する"},
     nullptr},
    {1160, 13674, BETAORI, fold_13674_oorasu_dealer_last_draw,
     {"・オーラス、親、4位以外、テンパイ、残りのツモがない",
      "　次局以降、1位になるのは厳しく、4位になる可能性があると判断",
      "　4位にならないために、安全牌を捨てられるなら捨てて終局にする"},
     nullptr},
    {1170, 10675, ORI, fold_10675_oorasu_second_noten,
     {"・オーラス、2位、ノーテン、他家からの立直、点差がある",
      "　放銃し3位以下になるより、流局なら2位、オリを選ぶ"},
     nullptr},

    step(2000, fold_checkpoint_a),

    // ---- Group 3: formal-tenpai rules ----
    {3010, 20001, KEISHIKI, fold_20001_hakoten_risk,
     {"・ノーテンだと箱になる可能性がある、形式テンパイも考えていく"}, nullptr},
    {3020, 20002, KEISHIKI, fold_20002_south_dealer_behind,
     {"・南場の親、1位と12000点以上の点差がついて負けている",
      "  最低でも形式テンパイにし、流局での親継続を考える"},
     nullptr},
    {3021, 20002, KEISHIKI, fold_20002_west_dealer_behind,
     {"・西場の親、1位と12000点以上の点差がついて負けている",
      "  最低でも形式テンパイにし、流局での親継続を考える"},
     nullptr},
    {3030, 20301, KEISHIKI, fold_20301_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3040, 20302, KEISHIKI, fold_20302_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3050, 20303, KEISHIKI, fold_20303_last_place_ends, {ENDS_LAST_1, ENDS_LAST_2}, nullptr},
    {3060, 20200, KEISHIKI, fold_20200_escape_last, {ESCAPE_LAST}, nullptr},
    {3070, 20201, KEISHIKI, fold_20201_escape_last, {ESCAPE_LAST}, nullptr},
    {3080, 20202, KEISHIKI, fold_20202_escape_last, {ESCAPE_LAST}, nullptr},
    {3090, 20100, KEISHIKI, fold_20100_may_fall_last,
     {"・流局ノーテンならラスの可能性あり、形式テンパイを考える"}, nullptr},
    {3100, 20111, KEISHIKI, fold_20111_may_end_last, {MAY_END_LAST}, nullptr},
    {3110, 20112, KEISHIKI, fold_20112_may_end_last, {MAY_END_LAST}, nullptr},
    {3120, 20121, KEISHIKI, fold_20121_may_end_last, {MAY_END_LAST}, nullptr},
    {3130, 20122, KEISHIKI, fold_20122_may_end_last, {MAY_END_LAST}, nullptr},
    {3140, 20131, KEISHIKI, fold_20131_ends_last, {ENDS_LAST}, nullptr},
    {3150, 20132, KEISHIKI, fold_20132_ends_last, {ENDS_LAST}, nullptr},
    {3160, 20004, KEISHIKI, fold_20004_oorasu_dealer_last,
     {"・オーラス、親、4位、和了が無理なら形式テンパイを考える"}, nullptr},
    {3170, 20005, KEISHIKI, fold_20005_top_may_fall,
     {"・流局ノーテンなら2位以下の可能性あり、形式テンパイを考える"}, nullptr},
    {3180, 20006, KEISHIKI, fold_20006_tenpai_may_top,
     {"・流局テンパイなら1位の可能性あり、形式テンパイを考える"}, nullptr},
    {3190, 20008, KEISHIKI, fold_20008_nobody_open, {UNKNOWN_TENPAI}, nullptr},
    {3200, 20010, KEISHIKI, fold_20010_no_meld_threat, {UNKNOWN_TENPAI}, nullptr},
    {3510, 20000, KEISHIKI, fold_20000_lone_riichi_ends_late,
     {LONE_RIICHI_LATE_1, LONE_RIICHI_LATE_2}, nullptr},
    {3520, 250, PUSH, fold_250_lone_riichi_ends_early, {LONE_RIICHI_EARLY_1, LONE_RIICHI_EARLY_2},
     nullptr},
    {3530, 20001, KEISHIKI, fold_20001_lone_riichi_pending_late,
     {LONE_RIICHI_LATE_1, LONE_RIICHI_LATE_2}, nullptr},
    {3540, 251, PUSH, fold_251_lone_riichi_pending_early,
     {LONE_RIICHI_EARLY_1, LONE_RIICHI_EARLY_2}, nullptr},

    // ---- Group 4: wall-end rules (mode 11, the code left as it was) ----
    {4010, KEEP, NO_CHANCE, fold_wall_end_no_tenpai,
     {"・残りのツモではテンパイは無理。できるだけ安全な牌を捨てていく"}, nullptr},
    {4020, KEEP, NO_CHANCE, fold_wall_end_no_win,
     {"・残りのツモでは和了は厳しい。できるだけ安全な牌を捨てていく"}, nullptr},
    step(4900, fold_checkpoint_b),

    // ---- Groups 5-9 slot in here (5000-9999) ----

    {7010, 13786, BETAORI, fold_13786_known_safe_sweep, {}, nullptr},
    {7020, 13787, BETAORI, fold_13787_cheap_known_safe_sweep, {}, nullptr},
    {7030, 13100, BETAORI, fold_13100_top_cheap_dangerous, {}, nullptr},
    {7040, 13556, BETAORI, fold_13556_top_narrow_cheap, {}, nullptr},
    {7050, 13151, BETAORI, fold_13151_cheap_dora_discard, {}, nullptr},
    {7060, 13554, BETAORI, fold_13554_open_no_yaku_no_wait, {}, nullptr},
    {7070, 13101, BETAORI, fold_13101_top_flush_melded, {}, nullptr},
    {7080, 13102, BETAORI, fold_13102_top_flush_late, {}, nullptr},
    {7090, 13103, BETAORI, fold_13103_deal_left_flush_melded, {}, nullptr},
    {7100, 13105, BETAORI, fold_13105_deal_left_flush_late, {}, nullptr},
    {7110, 13152, BETAORI, fold_13152_top_cheap_dangerous, {"・1位、テンパイ、和了点が低い", "　危険牌を捨てるリスクを取るより、オリを選択"}, nullptr},
    {7111, 13152, BETAORI, fold_13152_30000_cheap_dangerous, {"・3万点以上ある、テンパイ、和了点が低い", "　危険牌を捨てるリスクを取るより、オリを選択"}, nullptr},
    {7120, 13832, BETAORI, fold_13832_dealer_riichi_cheap, {}, nullptr},
    {7130, 13833, BETAORI, fold_13833_dealer_riichi_no_yaku, {}, nullptr},
    {7140, 13431, BETAORI, fold_13431_one_wait_left, {}, nullptr},
    {7150, 13114, BETAORI, fold_13114_top_30000_narrow, {}, nullptr},
    {7160, 13110, BETAORI, fold_13110_deal_left_narrow, {}, nullptr},
    {7170, 13111, BETAORI, fold_13111_deal_left_furiten, {}, nullptr},
    {7180, 13117, BETAORI, fold_13117_top_lead_8000, {"・他家が立直、1位、2位と8000点差以上、テンパイ、待ち牌2枚以下", "　和了より放銃しないのを優先、通っていない牌は捨てずにオリる"}, nullptr},
    {7190, 13121, BETAORI, fold_13121_top_lead_10000, {}, nullptr},
    {7200, 13120, BETAORI, fold_13120_no_yaku_narrow, {}, nullptr},
    {7210, 13126, BETAORI, fold_13126_all_above_23000_dora, {}, nullptr},
    {7220, 13131, BETAORI, fold_13131_riichi_from_far_behind, {}, nullptr},
    {7230, 13501, BETAORI, fold_13501_dealer_riichi_deal_left, {}, nullptr},
    {7240, 13502, BETAORI, fold_13502_dealer_riichi_early, {}, nullptr},
    {7250, 13122, BETAORI, fold_13122_threatened_narrow_late, {}, nullptr},
    {7260, 13123, BETAORI, fold_13123_threatened_narrow, {}, nullptr},
    {7270, 13124, BETAORI, fold_13124_threatened_furiten_cheap, {}, nullptr},
    {7280, 13125, BETAORI, fold_13125_top_threatened_furiten, {}, nullptr},
    {7290, 13132, BETAORI, fold_13132_yakuhai_wait_seen, {}, nullptr},
    {7300, 13129, BETAORI, fold_13129_riichi_no_wait_left, {"・他家が立直、テンパイ、待ち牌がない", "　テンパイを崩してでもオリる"}, nullptr},
    {7310, 13121, BETAORI, fold_13121_dealer_riichi_top_24000, {"・親が立直、1位、2位と24000点差以上、テンパイ", "　放銃するリスクを少しでも負うのなら、テンパイを崩してオリる"}, nullptr},
    {7320, 13164, BETAORI, fold_13164_two_threats_closed, {"・テンパイ、門前、1翻以下、待ち牌が4枚以下、他家2人が立直", "　通っていない牌を捨てるより、捨てずにオリを選択する"}, nullptr},
    {7321, 13164, BETAORI, fold_13164_two_threats_open, {"・テンパイ、副露、2翻以下、待ち牌が4枚以下、他家2人が立直", "　通っていない牌を捨てるより、捨てずにオリを選択する"}, nullptr},
    {7330, 13144, BETAORI, fold_13144_south_lead_over_pot, {}, nullptr},
    {7340, 13140, BETAORI, fold_13140_dora_melds_narrow, {}, nullptr},
    {7350, 13150, BETAORI, fold_13150_dora_melds_furiten, {}, nullptr},
    {7360, 13141, BETAORI, fold_13141_dora_melds_unsafe_narrow, {}, nullptr},
    {7370, 13161, BETAORI, fold_13161_dora_melds_unsafe_furiten, {}, nullptr},
    {7380, 13431, BETAORI, fold_13431_value_ankans_narrow, {}, nullptr},
    {7390, 13451, BETAORI, fold_13451_value_ankans_furiten, {}, nullptr},
    {7400, 13461, BETAORI, fold_13461_honour_dora_dangerous, {}, nullptr},
    {7410, 13462, BETAORI, fold_13462_honour_dora_riichi, {"・10巡目以降、他家が立直、字牌のドラが場に1枚以下", "　字牌のドラを捨てるのなら、テンパイを崩してでもオリる"}, nullptr},
    {7510, 13156, BETAORI, fold_13156_south_mid_narrow, {}, nullptr},
    {7520, 13157, BETAORI, fold_13157_south_mid_furiten, {}, nullptr},
    {7530, 13150, BETAORI, fold_13150_south_top_38000, {}, nullptr},
    {7540, 13551, BETAORI, fold_13551_south_top_narrow, {}, nullptr},
    {7550, 13251, BETAORI, fold_13251_south_top_two_riichi, {}, nullptr},
    {7560, 13152, BETAORI, fold_13152_south_top_late, {}, nullptr},
    {7570, 13153, BETAORI, fold_13153_south_dealer_lone_honour_dora, {}, nullptr},
    {7580, 13155, BETAORI, fold_13155_south_dealer_top_cheap, {}, nullptr},
    {7590, 13271, BETAORI, fold_13271_south_top_cheap, {}, nullptr},
    {7600, 13271, BETAORI, fold_13271_south_top_narrow, {}, nullptr},
    {7610, 13160, BETAORI, fold_13160_s3_dealer_top, {}, nullptr},
    {7620, 13161, BETAORI, fold_13161_s3_top_narrow, {}, nullptr},
    {7630, 13165, BETAORI, fold_13165_s3_top_cheap, {}, nullptr},
    {7640, 13261, BETAORI, fold_13261_s3_top_noten_dora_out, {}, nullptr},
    {7650, 13441, BETAORI, fold_13441_s3_top_noten_melds, {}, nullptr},
    {7660, 13527, BETAORI, fold_13527_s3_top_noten_late, {"・南3局、1位、33000点以上、15巡目以降、テンパイでない", "　1位もしくは1が狙える範囲でオーラスを迎えることを優先する"}, nullptr},
    {7670, 13162, BETAORI, fold_13162_s3_dealer_top_late, {}, nullptr},
    {7680, 13163, BETAORI, fold_13163_s3_dealer_top_riichi, {}, nullptr},
    {7690, 13167, BETAORI, fold_13167_s3_dealer_top_melds, {}, nullptr},
    {7700, 13166, BETAORI, fold_13166_s3_dealer_over_riichi, {}, nullptr},
    {7710, 13170, BETAORI, fold_13170_s3_top_narrow, {}, nullptr},
    {7720, 13191, BETAORI, fold_13191_s3_top_two_riichi, {}, nullptr},
    {7730, 13791, BETAORI, fold_13791_s3_mid_cheap, {}, nullptr},
    {7740, 13792, BETAORI, fold_13792_s3_mid_narrow, {}, nullptr},
    {7750, 13374, BETAORI, fold_13374_al_second_dealer_ahead, {"・オーラス、子、2位、和了しても1位は無理と判断、12巡以降", "　親が1位、流局で終局するので、親からの放銃は見込みにくい", "　放銃して順位が変動しないように、安全にオリて2位を目指す"}, nullptr},
    {7760, 13562, BETAORI, fold_13562_al_dealer_top_over_pot, {"・オーラス、親、1位、流局ノーテンでも1位、他家の立直", "　立直者がツモ満貫か、他家からのロン跳満でも1位は維持できる", "　通っていない牌を捨てて振るリスクを追うよりも、オリを選択"}, nullptr},
    {7770, 13283, BETAORI, fold_13283_al_dealer_top_wall_end, {"・オーラス、親、流局ノーテンでも1位", "　テンパイの維持は必要ない。できるだけ安全な牌を捨てる"}, nullptr},
    {7780, 13854, BETAORI, fold_13854_al_dealer_riichi_out_of_reach, {}, nullptr},
    {7790, 13855, BETAORI, fold_13855_al_dealer_ahead_out_of_reach, {}, nullptr},
    {7800, 13866, BETAORI, fold_13866_al_dealer_over_30000_wall_end, {}, nullptr},
    {7810, 13676, BETAORI, fold_13676_al_dealer_top_late, {}, nullptr},
    {7820, 13681, BETAORI, fold_13681_al_third_out_of_reach, {}, nullptr},
    {7830, 13689, BETAORI, fold_13689_al_lead_8000_over_some, {}, nullptr},
    {7840, 13531, BETAORI, fold_13531_al_second_top_far, {}, nullptr},
    {7850, 13741, BETAORI, fold_13741_al_second_calm_dealer_top, {}, nullptr},
    {7860, 13731, BETAORI, fold_13731_al_dealer_danger_out_of_reach, {}, nullptr},
    {7870, 13732, BETAORI, fold_13732_al_dora_discard_out_of_reach, {}, nullptr},
    {7880, 13669, BETAORI, fold_13669_al_second_riichi_not_leader, {"・オーラス、2位、1位以外が立直、和了しても1位は厳しい", "　オリを選択し、放銃によるラスを回避する"}, nullptr},
    {8010, 10787, ORI, fold_10787_one_seat_known_safe, {}, nullptr},
    {8020, 10150, ORI, fold_10150_al_second_riichi_16000, {}, nullptr},
    {8030, 10566, ORI, fold_10566_al_second_top_far, {}, nullptr},
    {8040, 10242, ORI, fold_10242_lone_honour_dangerous, {}, nullptr},
    {8050, 10252, ORI, fold_10252_top_lead_melds, {}, nullptr},
    {8060, 10252, ORI, fold_10252_loose_tile_dangerous, {}, nullptr},
    {8070, 10253, ORI, fold_10253_loose_dora_unseen, {}, nullptr},
    {8080, 10253, ORI, fold_10253_top_lead_late, {}, nullptr},
    {8090, 10254, ORI, fold_10254_loose_dora_unsafe, {}, nullptr},
    {8100, 10264, ORI, fold_10264_late_far_deal_left, {"・15巡目以降、2シャンテン以上、親が残っている", "　局終盤、和了するのは厳しい、和了をあきらめてオリる"}, nullptr},
    {8110, 10265, ORI, fold_10265_east_far_melds, {"・1鳴き以内、12巡目以降、3シャンテン以上、他家が副露", "　捨て牌が通るか不明なら、和了をあきらめ、オリてりまう"}, nullptr},
    {8120, 10454, ORI, fold_10454_cheap_far, {}, nullptr},
    {8130, 10455, ORI, fold_10455_cheap_late, {}, nullptr},
    {8140, 10255, ORI, fold_10255_cheap_30000, {}, nullptr},
    {8150, 10256, ORI, fold_10256_cheap_late_ahead, {}, nullptr},
    {8160, 10257, ORI, fold_10257_deal_left_melds_no_yaku, {"・12巡目以降、2シャンテン以上、他家の副露が合計2回以上", "　役がない、ドラが1枚以下、残りのドラが5枚以上、親が残っている", "　1人以上はテンパイである可能性がある、和了よりオリを選択"}, nullptr},
    {8170, 10233, ORI, fold_10233_deal_left_many_melds, {"・12巡目以降、2シャンテン以上、他家の副露牌数が合計4以上", "　所持ドラが1枚以下、次局以降にまだ親がある", "　手牌が悪かったり、和了点が見込めないのならオリを選択"}, nullptr},
    {8180, 10204, ORI, fold_10204_deal_left_threats_closed, {"・12巡目以降、2万点以上、ドラが1枚以下、2シャンテン以上", "　門前、他家2人以上が副露、親が残っている", "　状況的に和了よりも、放銃を警戒。オリを意識して打っていく"}, nullptr},
    {8190, 10215, ORI, fold_10215_deal_left_dora_out, {"・1鳴き以下、12巡目以降、2シャンテン以上、2万点以上ある", "　役がない、ドラが1枚以下、残りのドラが5枚以上、親が残っている", "　他家にドラを所持され満貫以上の可能性もある、和了よりオリを選択"}, nullptr},
    {8200, 10205, ORI, fold_10205_east_far, {}, nullptr},
    {8210, 10207, ORI, fold_10207_top_lone_honour_dora, {}, nullptr},
    {8220, 10200, ORI, fold_10200_flush_melded_loose, {"・2シャンテン以上、ドラ1枚以下", "　他家が副露で染めている可能性がある、オリを選択"}, nullptr},
    step(8230, fold_10201_flush_melds_valued),
    {8240, 10202, ORI, fold_10202_flush_discarded_suit, {}, nullptr},
    {8250, 10211, ORI, fold_10211_riichi, {"・他家の立直、オリを前提に打っていく"}, nullptr},
    // ---- Situational folds: melds and standings (fold_ori_melds.cpp) ----
    {8260, 10262, ORI, fold_10262_s3_top_noten_melds, {"・南3局、1位、33000点以上、12巡以降、テンパイでない", "　他家に副露がいる、状況的に点差の維持を考え、オリを選択"}, nullptr},
    {8270, 10230, ORI, fold_10230_far_two_seats_melded, {"・8巡目以降、3シャンテン以上、2鳴き以上が2人以上いる", "　状況的に和了するのは厳しいので、和了はあきらめてオリを選択"}, nullptr},
    {8280, 10231, ORI, fold_10231_deal_left_cheap_two_seats_melded, {"・2鳴き以上している他家が2人以上いる、親が残っている", "　和了得点が見込めない、和了する見込みが薄いならオリを考える"}, nullptr},
    {8290, 10246, ORI, fold_10246_five_melds, {"・2シャンテン以上、6巡目以降、他家の鳴きが合計5以上、オリを選択"}, nullptr},
    {8300, 10240, ORI, fold_10240_six_melds_deal_left, {"・親が残っている、他家3人の合計が6鳴き以上、2シャンテン以上", "　誰か1人はテンパイになっている可能性が高い、オリる"}, nullptr},
    {8301, 10240, ORI, fold_10240_six_melds_high, {"・1位か2位、他家3人の合計が6鳴き以上、2シャンテン以上", "　誰か1人はテンパイになっている可能性が高い、オリる"}, nullptr},
    {8310, 10241, ORI, fold_10241_top_six_melds, {"・1位、他家3人の合計が6鳴き以上、テンパイではない", "　誰か1人はテンパイになっている可能性が高い、オリる"}, nullptr},
    {8320, 10433, ORI, fold_10433_everybody_two_melds, {"・2シャンテン以上、他家全員が2鳴き以上、オリを選択"}, nullptr},
    {8330, 10532, ORI, fold_10532_two_threats, {"・2シャンテン以上、10巡目以降、他家2人が2鳴き以上、オリを選択"}, nullptr},
    step(8340, fold_10323_meld_value_3),
    step(8350, fold_10673_value_terminal_ankan),
    step(8360, fold_10329_dora_melds_late),
    step(8370, fold_10529_top_dora_melds_late),
    {8380, 10934, ORI, fold_10934_top_three_melds, {"・1位、3万点以上、テンパイでない、他家が3鳴き以上", "　3鳴き以上はテンパイの可能性が高い。オリ主体で様子見する"}, nullptr},
    {8390, 10625, ORI, fold_10625_honour_triplets, {"・他家の副露が字牌を3つ以上、混一色か対々和は複合していると考える", "　放銃した時に得点が高かった場合を想定し、オリを選択"}, nullptr},
    {8400, 10250, ORI, fold_10250_toitoi_four_melds, {"・他家が4鳴きで対々和を確定、役牌かドラを含んでいる、オリる", "  捨て牌がロンなら何点になるかを考え、高くなる牌は捨てない", "  相手より自分の得点の方が高い、放銃しても問題ない場合はオリない"}, nullptr},
    step(8410, fold_10277_one_suit_melds),
    {8420, 10320, ORI, fold_10320_open_dora_3_late, {"・10巡目以降、他家が副露でドラ3以上確定", "　テンパイしている前提で、そこに放銃しないように打っていく", "　オリる場合、対象が下家ならチーされそうな牌も極力捨てない"}, nullptr},
    {8430, 10321, ORI, fold_10321_two_melds_dora_3, {"・8巡目以降、他家が2鳴き以上でドラ3以上確定", "　テンパイしている前提で、そこに放銃しないように打っていく", "　オリる場合、対象が下家ならチーされそうな牌も極力捨てない"}, nullptr},
    step(8440, fold_10240_dora_ankan),
    {8450, 10240, ORI, fold_10240_meld_value_6, {"・他家の副露で役牌とドラで6翻以上がいる", "　和了より放銃しないことを優先に考える、基本的にオリを選択", "　満貫以上のテンパっている、巡が早く相手がノーテンの可能性が高いなど、", "　オーラスなど得点状況的にオリても仕方ない、理由があるならオリない"}, nullptr},
    {8460, 10441, ORI, fold_10441_child_top_18000_melds, {"・子、1位、2位と18000点差以上、10巡目以降、2シャンテン以上", "　他家副露が2人以上、テンパイの可能性を考え、オリを選択"}, nullptr},
    {8470, 10246, ORI, fold_10246_dealer_top_18000_melds, {"・親、10巡目以降、2シャンテン以上、他家が副露している", "　1位、2位と18000点差以上。オリを選択", "　無理に和了を狙うより、安全に場を進めることを優先"}, nullptr},
    step(8480, fold_10245_meld_value_3_noted),
    {8490, 10246, ORI, fold_10246_east_child_far_melds, {"・東場、子、2万点以上、12巡目、2シャンテン以上、他家が副露", "　他家副露がテンパイの可能性を考え、和了よりもオリを選択"}, nullptr},
    {8500, 10248, ORI, fold_10248_threats_no_yaku, {"・2鳴き以上2人以上、12巡目以降、2万点以上、テンパイでない", "　最低でも1人はテンパイと考える、役もドラも見込めないのでオリ"}, nullptr},
    {8510, 10261, ORI, fold_10261_south_dealer_top_24000, {"・南場、12巡目以降、親、1位、2位と24000点差以上、テンパイでない", "　和了よりもこの点差を維持して場を進めることを考える、オリる"}, nullptr},
    {8520, 10270, ORI, fold_10270_s3_top_noten, {"・南3局、1位、12巡目以降、2位と8000点差以上、テンパイでない", "　和了よりも、暫定1位でオーラスを迎えることを優先する"}, nullptr},
    {8530, 10272, ORI, fold_10272_s3_top_three_melds, {"・南3局、他家が3鳴き以上、33000点以上、1位と8000点差以上", "　この局は諦め、次局に期待する。得点維持を優先に考えオリ"}, nullptr},
    {8540, 10280, ORI, fold_10280_al_dealer_top_12000, {"・オーラス、親、1位、2位と12000点差以上、10巡目以降", "　流局でも1位なので、和了よりも放銃しない方に重点を置く"}, nullptr},
    {8550, 10281, ORI, fold_10281_al_second_keeps_place, {"・オーラス、子、2位、1位と12000点差以上、3位と4000点差以上", "　2鳴き以上が2人以上、流局2位またはラス回避を優先し、オリる"}, nullptr},
    {8560, 10782, ORI, fold_10782_al_top_threats, {"・オーラス、親、1位、流局でも1位で終局、副露が2人以上", "　和了を目指して他家への放銃するリスクを負うより、", "　他家が和了する、流局にたどり着くのを願ってオリる", "　和了がベストなので、テンパイならオリずに勝負でもいい"}, nullptr},
    {8570, 10285, ORI, fold_10285_al_dealer_top_noten, {"・オーラス、親、1位、12巡目以降、テンパイでない", "　流局ノーテンでも1位なので、流局を念頭にオリていく"}, nullptr},

    {FOLD_CHAIN_END, KEEP, KEEP, nullptr, {}, nullptr},
};


constexpr bool well_formed() {
  const int32_t n = static_cast<int32_t>(sizeof ROWS / sizeof ROWS[0]);
  for (int32_t i = 0; i < n; i++) {
    const fold_row& r = ROWS[i];
    if (i > 0 && !(ROWS[i - 1].number < r.number)) return false;
    if ((r.number == FOLD_CHAIN_END) != (i == n - 1)) return false;
  }
  return true;
}
static_assert(well_formed(), "fold rows out of order, or the end row not last");

}  // namespace

const fold_row* const FOLD_CHAIN = ROWS;
