#pragma once

#include "AtlasBuilder.h"

// Draws the flat interface sprites into the atlas "UI". White sprites are meant to be tinted by
// the image colour; sliced ones carry their nine-slice border.
//   frame_rect_white, frame_round_white       the table bar behind the buttons (portrait, landscape)
//   panel, panel_header, panel_dark, panel_cell   window panels, title band, HUD counter back, list cell
//   btn_green, btn_blue, btn_orange, btn_red, btn_grey, btn_white   push buttons (sliced)
//   btn_round, btn_close, btn_arrow_left, btn_arrow_right           round buttons
//   toggle_on, toggle_off                      the two faces of an on/off toggle
//   slider_track, slider_fill, slider_knob     sliders and progress bars
//   dot                                        page dot (white, tinted)
//   star_gold, star_grey, star_white           rating and reward stars
//   medal_gold, medal_silver, medal_bronze, medal_cover   daily-challenge medals
//   icon_box_1_close, icon_box_1_open          the daily-task chest
//   red_point                                  the "something new" marker
//   tick, check_box                            ticked option and its empty box
//   light_glow, light_rays                     the glow behind a nudged prop, the award burst
//   icon_hint, icon_undo, icon_play, icon_theme, icon_options, icon_task, icon_calendar,
//   icon_autocomplete                          white table-button icons
class UiPainter {
 public:
  void Paint(AtlasBuilder& atlas);

 private:
  void Panels(AtlasBuilder& atlas);
  void Buttons(AtlasBuilder& atlas);
  void Controls(AtlasBuilder& atlas);
  void Rewards(AtlasBuilder& atlas);
  void Chest(AtlasBuilder& atlas);
  void Lights(AtlasBuilder& atlas);
  void TableIcons(AtlasBuilder& atlas);
};
