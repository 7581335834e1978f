/*
 * Turns short text fixtures into playable tables and gives tests readable names for cards and
 * piles. Cards have positive ids, such as 13 for KH, and pile roots negative ones, such as -106
 * for the second column.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "BoardFixture.h"
#include "rules/HeadlessTable.h"

namespace TestDeals {

// The deal a new player's first game starts with.
inline constexpr std::string_view FirstDeal =
    "29:3:2:1*13:13:0:0*48:9:3:1*33:7:2:0*10:10:0:0*26:13:1:1*41:2:3:0*17:4:1:0*32:6:2:0*"
    "14:1:1:1*23:10:1:0*11:11:0:0*24:11:1:0*39:13:2:0*38:12:2:1*46:7:3:0*42:3:3:0*5:5:0:0*"
    "51:12:3:0*50:11:3:0*22:9:1:1*3:3:0:0*35:9:2:0*19:6:1:0*6:6:0:0*7:7:0:0*49:10:3:0*"
    "40:1:3:1*34:8:2:0*27:1:2:0*30:4:2:0*37:11:2:0*4:4:0:0*18:5:1:0*20:7:1:0*28:2:2:0*"
    "12:12:0:0*47:8:3:0*2:2:0:0*43:4:3:0*1:1:0:0*25:12:1:0*36:10:2:0*9:9:0:0*8:8:0:0*"
    "31:5:2:0*15:2:1:0*52:13:3:0*16:3:1:0*45:6:3:0*21:8:1:0*44:5:3:0";

// Each call builds a new table that the caller owns. The defaults are Standard scoring and one
// card per draw.
inline std::unique_ptr<HeadlessTable> Position(std::string_view fixture,
                                               ScoringMode mode = ScoringMode::Standard,
                                               int drawCount = 1) {
    return std::make_unique<HeadlessTable>(BoardFixture::Parse(fixture), mode, drawCount);
}

inline int Id(std::string_view name) { return BoardFixture::CardId(name); }
inline int Pile(std::string_view name) { return BoardFixture::PileId(name); }

}  // namespace TestDeals
