// Hands of the result tests (13 tiles unless noted), as hand text.
#pragma once

// Waits on 1s and 4s; on 4s tanyao and pinfu: 2 han 30 fu by ron.
constexpr const char* kTanpin = "234m45688p23678s";
// Waits on 4s and 7s; on 4s tanyao and pinfu as well.
constexpr const char* kTanpin2 = "678m34522p56s234s";
// Complete on 4s (closed wait) but without any yaku.
constexpr const char* kNoYaku = "123m456p789s11m35s";
// No wait at all.
constexpr const char* kNoten = "1479m1479p1479s1z";
// 14 tiles: kTanpin with 4s drawn, a tsumo of menzen tsumo, tanyao and pinfu.
constexpr const char* kTanpinTsumo = "234m45688p23678s4s";
constexpr int kWinTile = 24;  // 4s
