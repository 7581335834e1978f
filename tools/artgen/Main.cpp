// generate_art (tools/artgen): draws the game's own art and sounds at build time.
//
//   generate_art --out <asset folder> --font <DejaVuSans.ttf>
//
// Runs without a display: SDL surfaces, SDL2_ttf and SDL2_image only, no video subsystem. The
// same font and the same tool always write the same bytes. Resource paths below are the
// extension-less paths the game loads; sprites live in atlases, Atlas/<Name>.png with its index
// Atlas/<Name>.json ({"texture","width","height","sprites":{name:{x,y,w,h,border}}}, origin
// top-left, border = nine-slice insets left, top, right, bottom).
//
// Atlas/CardFront_Classic, Atlas/CardFront_Bold, Atlas/CardFront_Ivory — one per card-front theme:
//   face; rank_1..rank_13 (white, tinted Red or Black); suit_0..suit_3 (0 hearts, 1 diamonds red;
//   2 clubs, 3 spades black); court_11_0..court_13_3 (court_<rank>_<suit>, large J, Q, K);
//   card_1..card_52 (whole faces, card_<suit*13+rank>).
// CardFace/Classic, CardFace/Bold, CardFace/Ivory — the face set of a theme, the value of its
//   item's Effect:
//   {"Theme","Atlas","Face","Nums"[13],"Suits"[4],"JQKs"[12],"Red":"#RRGGBB","Black":"#RRGGBB",
//    "Cards"[52],"Layout":{"Width","Height","Rank"[x,y,w,h],"Suit"[...],"Main"[...]}}
//   Nums index rank-1, Suits index suit, JQKs index (rank-11)*4+suit, Cards index id-1; Layout is
//   where the card view's rank, small suit and large picture sit on a 144 x 200 card.
// Atlas/CardBack — back_blue, back_red, back_green.
// Atlas/Table — empty_column, empty_foundation, stock_refresh, stock_lock, card_highlight.
// Atlas/UI — frame_rect_white, frame_round_white, panel, panel_header, panel_dark, panel_cell,
//   btn_green, btn_blue, btn_orange, btn_red, btn_grey, btn_white, btn_round, btn_close,
//   btn_arrow_left, btn_arrow_right, toggle_on, toggle_off, slider_track, slider_fill,
//   slider_knob, dot, star_gold, star_grey, star_white, medal_gold, medal_silver, medal_bronze,
//   medal_cover, icon_box_1_close, icon_box_1_open, red_point, tick, check_box, light_glow,
//   light_rays, icon_hint, icon_undo, icon_play, icon_theme, icon_options, icon_task,
//   icon_calendar, icon_autocomplete.
// Atlas/Icon — icon_coin, icon_magic, icon_shuffle, icon_noad, ad_text, icon_video,
//   thumb_front_<Theme>, thumb_backdrop_green, thumb_backdrop_blue, thumb_backdrop_wine.
// Atlas/Effect — eff_coin, eff_heart, eff_star, eff_sparkle, eff_glow (the effects' flyers and
//   bursts).
// Image/Backdrop/backdrop_green, backdrop_blue, backdrop_wine — 1080 x 1920 opaque PNGs, their
//   pattern even and centred so that a centred crop serves landscape.
// Audio/Button_Tap, Button_Decline, Card_Found, Card_Touch, Card_Miss, Game_Win, Game_Start_New,
//   Toggle_Off, Toggle_On, Get_Star, Get_Coin, Award_Show, Music_Main — mono 16-bit 44.1 kHz WAV.
// ArtIndex.json — {"atlases","cardFaces","backdrops","clips"}: everything above, written last.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "ArtGenerator.h"

int main(int argc, char** argv) {
  std::string out;
  std::string font;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--font" && i + 1 < argc) {
      font = argv[++i];
    } else {
      std::fprintf(stderr, "generate_art: unknown argument %s\n", arg.c_str());
      out.clear();
      break;
    }
  }
  if (out.empty() || font.empty()) {
    std::fprintf(stderr, "usage: generate_art --out <asset folder> --font <ttf file>\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  try {
    ArtGenerator(out, font).Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "generate_art: %s\n", error.what());
    return 1;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  std::printf("generate_art: wrote art and sounds to %s in %lld ms\n", out.c_str(),
              static_cast<long long>(elapsed.count()));
  return 0;
}
