/*
 * Draws the interface sprites as flat layered shapes and adds them to the atlas. Paint runs the
 * groups one after another; they share nothing but the atlas, and small helpers build the pictures
 * that come in several colours. Within a canvas, later fills lie over earlier ones, so the order
 * of the Fill calls is the order of depth. Sprites meant to stretch are added with border insets
 * that must enclose their rounded corners.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Canvas Rounded(int w, int h, float radius, const Color& color) {
  Canvas c(w, h);
  // The inset of half a pixel leaves room for the soft edge within the canvas.
  c.Fill(Sdf::RoundRect(0.5f, 0.5f, w - 1.0f, h - 1.0f, radius), color);
  return c;
}

// A rectangle rounded at the top only (title bands that sit on a panel).
Sdf::Shape TopRounded(float w, float h, float radius) {
  // The second rectangle has square corners and covers the lower half, filling in the rounded
  // corners there. For h = 96 it runs from 48 to 95.5, the same bottom as the first.
  return Sdf::Union({Sdf::RoundRect(0.5f, 0.5f, w - 1.0f, h - 1.0f, radius),
                     Sdf::RoundRect(0.5f, h * 0.5f, w - 1.0f, h * 0.5f - 0.5f, 0.0f)});
}

Canvas PushButton(const Color& face, const Color& lip) {
  Canvas c(128, 112);
  // Both shapes have the same size, but the lip sits 8 pixels lower, so it shows only as a strip
  // under the face. The canvas height of 112 is the 104 rows of the face plus those 8.
  c.Fill(Sdf::RoundRect(0.5f, 8.5f, 127.0f, 103.0f, 34.0f), lip);
  c.Fill(Sdf::RoundRect(0.5f, 0.5f, 127.0f, 103.0f, 34.0f), face);
  return c;
}

Canvas Star(int size, const Color& fill, const Color& edge) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  // The lower tips of a five-pointed star reach only about 0.81 of the outer radius below its
  // centre. Centring at 0.54 balances this: the star spans from 0.07 to about 0.92 of the height.
  const Sdf::Shape star = Sdf::Star(s * 0.5f, s * 0.54f, s * 0.47f, s * 0.2f, 5, 0.0f);
  c.Fill(star, edge);
  // Shrinking the star by 3 pixels leaves the edge colour showing as a rim.
  c.Fill(Sdf::Offset(star, -3.0f), fill);
  return c;
}

Canvas Medal(const Color& rim, const Color& face, const Color& ribbonA, const Color& ribbonB) {
  Canvas c(96, 112);
  c.Fill(Sdf::Polygon({{22, 2}, {44, 2}, {58, 48}, {36, 48}}), ribbonA);
  c.Fill(Sdf::Polygon({{52, 2}, {74, 2}, {60, 48}, {38, 48}}), ribbonB);
  // The disc comes after the ribbons because it hides their lower ends: its top is at y = 32 and
  // they stop at 48.
  c.Fill(Sdf::Circle(48, 70, 38), rim);
  c.Fill(Sdf::Circle(48, 70, 30), face);
  c.Fill(Sdf::Star(48, 71, 20, 8.5f, 5, 0.0f), rim);
  return c;
}

}  // namespace

void UiPainter::Panels(AtlasBuilder& atlas) {
  // Each inset is larger than the corner radius, 16 for 8 or 44 for 36, so stretching touches only
  // straight parts. A larger radius needs larger insets.
  atlas.Add("frame_rect_white", Rounded(64, 64, 8.0f, Color::White()), {16, 16, 16, 16});
  atlas.Add("frame_round_white", Rounded(96, 96, 32.0f, Color::White()), {40, 40, 40, 40});
  atlas.Add("panel", Rounded(128, 128, 36.0f, Color::White()), {44, 44, 44, 44});
  Canvas header(128, 96);
  header.Fill(TopRounded(128.0f, 96.0f, 36.0f), Color::Hex(0x3C6FD6));
  // The bottom inset can be small because the lower corners are square.
  atlas.Add("panel_header", std::move(header), {44, 44, 44, 8});
  atlas.Add("panel_dark", Rounded(96, 96, 24.0f, Color::Black(0.45f)), {30, 30, 30, 30});
  atlas.Add("panel_cell", Rounded(64, 64, 14.0f, Color::Hex(0xF1F3F6)), {18, 18, 18, 18});
}

void UiPainter::Buttons(AtlasBuilder& atlas) {
  // The bottom inset has 8 more than the others for the lip. Rows 40 to 64 are left to stretch,
  // and the face's lower curve starts only at 69.5.
  const AtlasBuilder::Border border = {40, 40, 40, 48};
  atlas.Add("btn_green", PushButton(Color::Hex(0x3DBE5C), Color::Hex(0x2A8F43)), border);
  atlas.Add("btn_blue", PushButton(Color::Hex(0x3D7FE6), Color::Hex(0x2A5CB0)), border);
  atlas.Add("btn_orange", PushButton(Color::Hex(0xFF9F1C), Color::Hex(0xC97A0E)), border);
  atlas.Add("btn_red", PushButton(Color::Hex(0xE8505B), Color::Hex(0xB23A43)), border);
  atlas.Add("btn_grey", PushButton(Color::Hex(0xB5BCC6), Color::Hex(0x8A929D)), border);
  atlas.Add("btn_white", PushButton(Color::White(), Color::Hex(0xC9CED6)), border);

  Canvas round(112, 112);
  // The grey disc lies 6 pixels lower than the white one and shows as a crescent beneath it.
  round.Fill(Sdf::Circle(56, 60, 51), Color::Hex(0xC9CED6));
  round.Fill(Sdf::Circle(56, 54, 51), Color::White());
  atlas.Add("btn_round", std::move(round));

  Canvas close(80, 80);
  close.Fill(Sdf::Circle(40, 40, 38), Color::Hex(0xE8505B));
  close.Fill(Sdf::Union({Sdf::Capsule({27, 27}, {53, 53}, 4.5f), Sdf::Capsule({53, 27}, {27, 53}, 4.5f)}),
             Color::White());
  atlas.Add("btn_close", std::move(close));

  for (int side = 0; side < 2; ++side) {
    Canvas arrow(80, 80);
    arrow.Fill(Sdf::Circle(40, 40, 38), Color::White());
    const float dir = side == 0 ? -1.0f : 1.0f;
    // dir mirrors the chevron: its tip is at x = 30 for the left arrow and x = 50 for the right,
    // with the open ends at 46 and 34.
    arrow.Fill(Sdf::Polyline({{40 - dir * 6, 24}, {40 + dir * 10, 40}, {40 - dir * 6, 56}}, 8.0f),
               Color::Hex(0x5B6572));
    atlas.Add(side == 0 ? "btn_arrow_left" : "btn_arrow_right", std::move(arrow));
  }
}

void UiPainter::Controls(AtlasBuilder& atlas) {
  Canvas on(128, 68);
  on.Fill(Sdf::RoundRect(0.5f, 0.5f, 127, 67, 34), Color::Hex(0x34C759));
  // The knob's centre lies 34 pixels from the right end here and 34 from the left end when off, so
  // the two pictures mirror each other.
  on.Fill(Sdf::Circle(128 - 34, 34, 27), Color::White());
  atlas.Add("toggle_on", std::move(on));
  Canvas off(128, 68);
  off.Fill(Sdf::RoundRect(0.5f, 0.5f, 127, 67, 34), Color::Hex(0xC7CCD3));
  off.Fill(Sdf::Circle(34, 34, 27), Color::White());
  atlas.Add("toggle_off", std::move(off));

  // The top and bottom insets add up to the full height of 28, so only the width has a middle part
  // to stretch. Height, radius and insets have to change together.
  atlas.Add("slider_track", Rounded(64, 28, 14.0f, Color::Hex(0xD9DEE5)), {14, 14, 14, 14});
  atlas.Add("slider_fill", Rounded(64, 28, 14.0f, Color::Hex(0x3D7FE6)), {14, 14, 14, 14});
  Canvas knob(64, 64);
  knob.Fill(Sdf::Circle(32, 34, 29), Color::Black(0.18f));
  knob.Fill(Sdf::Circle(32, 31, 28), Color::White());
  // The ring covers radii 26 to 28 and so ends exactly at the rim of the white disc.
  knob.Fill(Sdf::Ring(32, 31, 27, 2.0f), Color::Hex(0xC9CED6));
  atlas.Add("slider_knob", std::move(knob));

  Canvas dot(24, 24);
  dot.Fill(Sdf::Circle(12, 12, 11), Color::White());
  atlas.Add("dot", std::move(dot));

  Canvas red(36, 36);
  red.Fill(Sdf::Circle(18, 18, 17), Color::White());
  red.Fill(Sdf::Circle(18, 18, 14), Color::Hex(0xFF3B30));
  atlas.Add("red_point", std::move(red));

  Canvas tick(64, 64);
  tick.Fill(Sdf::Polyline({{14, 33}, {27, 46}, {51, 19}}, 9.0f), Color::Hex(0x34C759));
  atlas.Add("tick", std::move(tick));
  Canvas box(64, 64);
  box.Fill(Sdf::RoundRect(4, 4, 56, 56, 12), Color::Hex(0xC9CED6));
  // Inset by 3 with a radius smaller by 3, so the grey rim is equally wide along the sides and
  // round the corners.
  box.Fill(Sdf::RoundRect(7, 7, 50, 50, 9), Color::White());
  atlas.Add("check_box", std::move(box));
}

void UiPainter::Rewards(AtlasBuilder& atlas) {
  atlas.Add("star_gold", Star(96, Color::Hex(0xFFC83D), Color::Hex(0xE09A00)));
  atlas.Add("star_grey", Star(96, Color::Hex(0xD5D9DF), Color::Hex(0xAEB4BD)));
  atlas.Add("star_white", Star(96, Color::White(), Color::White()));

  atlas.Add("medal_gold", Medal(Color::Hex(0xE5A50A), Color::Hex(0xFFD34D), Color::Hex(0x3D7FE6),
                                Color::Hex(0xE8505B)));
  atlas.Add("medal_silver", Medal(Color::Hex(0x9AA3AD), Color::Hex(0xDDE2E8),
                                  Color::Hex(0x3D7FE6), Color::Hex(0xE8505B)));
  atlas.Add("medal_bronze", Medal(Color::Hex(0xB06A2E), Color::Hex(0xE09A5C),
                                  Color::Hex(0x3D7FE6), Color::Hex(0xE8505B)));
  Canvas cover(96, 112);
  // Has the canvas size, centre and radius of the disc in Medal, so the cover fits exactly over a
  // medal; a change there must be repeated here.
  cover.Fill(Sdf::Circle(48, 70, 38), Color::Hex(0x4A5360, 0.55f));
  cover.Fill(Sdf::Ring(48, 70, 30, 3.0f), Color::White(0.35f));
  atlas.Add("medal_cover", std::move(cover));
}

void UiPainter::Chest(AtlasBuilder& atlas) {
  const Color wood = Color::Hex(0xA0622D);
  const Color woodLight = Color::Hex(0xBE7A3E);
  const Color inner = Color::Hex(0x4E2A10);
  const Color gold = Color::Hex(0xF2C94C);

  Canvas closed(128, 112);
  closed.Fill(Sdf::RoundRect(14, 50, 100, 58, 8), wood);
  // The square strip from y = 40 to 58 fills the lid's lower corners and overlaps the body, which
  // starts at 50.
  closed.Fill(Sdf::Union({Sdf::RoundRect(14, 20, 100, 38, 16), Sdf::RoundRect(14, 40, 100, 18, 0)}),
              woodLight);
  closed.Fill(Sdf::Union({Sdf::RoundRect(34, 20, 10, 88, 0), Sdf::RoundRect(84, 20, 10, 88, 0)}), gold);
  // Drawn after the straps so that the shadow of the seam crosses them too, and before the lock
  // plate, which stays bright.
  closed.Fill(Sdf::RoundRect(14, 55, 100, 5, 0), inner.WithAlpha(0.5f));
  closed.Fill(Sdf::RoundRect(55, 48, 18, 22, 4), gold);
  closed.Fill(Sdf::Circle(64, 57, 3), inner);
  atlas.Add("icon_box_1_close", std::move(closed));

  Canvas open(128, 112);
  // Painted from back to front: lid, lining, glow, body, opening, coins, straps and lock. The body
  // hides the lower part of the glow, and the straps overlap the outer coins. The body has the
  // same box as in the closed picture, so swapping the two does not shift the chest.
  open.Fill(Sdf::Polygon({{18, 38}, {110, 38}, {102, 6}, {26, 6}}), woodLight);
  open.Fill(Sdf::Polygon({{24, 36}, {104, 36}, {98, 12}, {30, 12}}), inner);
  open.Fill(Sdf::Circle(64, 40, 30), gold.WithAlpha(0.35f));
  open.Fill(Sdf::RoundRect(14, 50, 100, 58, 8), wood);
  open.Fill(Sdf::RoundRect(18, 44, 92, 12, 4), inner);
  for (const auto& [x, y] : {std::pair{46.0f, 47.0f}, {62.0f, 44.0f}, {78.0f, 47.0f}, {54.0f, 40.0f},
                             {70.0f, 40.0f}}) {
    open.Fill(Sdf::Circle(x, y, 8), Color::Hex(0xE0A800));
    open.Fill(Sdf::Circle(x, y, 5.5f), gold);
  }
  open.Fill(Sdf::Union({Sdf::RoundRect(34, 50, 10, 58, 0), Sdf::RoundRect(84, 50, 10, 58, 0)}), gold);
  open.Fill(Sdf::RoundRect(55, 52, 18, 20, 4), gold);
  atlas.Add("icon_box_1_open", std::move(open));
}

void UiPainter::Lights(AtlasBuilder& atlas) {
  Canvas glow(128, 128);
  glow.FillAll([](float x, float y) {
    const float r = std::hypot(x - 64.0f, y - 64.0f) / 64.0f;
    // Clamping makes the corners, where r exceeds 1, fully clear. Squaring softens the falloff:
    // halfway out, t is 0.5 and alpha 0.25.
    const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
    return Color::White(t * t);
  });
  atlas.Add("light_glow", std::move(glow));

  Canvas rays(256, 256);
  rays.FillAll([](float x, float y) {
    const float dx = x - 128.0f;
    const float dy = y - 128.0f;
    const float r = std::hypot(dx, dy) / 128.0f;
    if (r >= 1.0f) {
      return Color::White(0.0f);
    }
    const int count = 12;
    // Adding pi moves the range of atan2 to 0 to 2 pi, so fmod gets no negative value. phase then
    // runs from 0 to 1 once per ray, which is 30 degrees for 12 rays. The wedge is clear beyond
    // 0.3 from the middle, making a ray 18 degrees wide with a full core of about 13.
    const float angle = std::atan2(dy, dx) + kPi;
    const float phase = std::fmod(angle * count / (2.0f * kPi), 1.0f);
    // Each ray is a wedge with soft sides; the burst fades towards its rim.
    const float wedge = std::clamp((0.3f - std::abs(phase - 0.5f)) * 12.0f, 0.0f, 1.0f);
    const float fade = (1.0f - r) * (1.0f - r);
    // Taking the larger value keeps a dim glow between the rays without brightening the rays
    // themselves. At the centre it is 0.35 against 1, and it fades faster towards the rim.
    return Color::White(std::max(wedge * fade, 0.35f * fade * fade));
  });
  atlas.Add("light_rays", std::move(rays));
}

void UiPainter::TableIcons(AtlasBuilder& atlas) {
  const Color white = Color::White();

  Canvas hint(96, 96);
  hint.Fill(Sdf::Union({Sdf::Circle(48, 38, 25), Sdf::Polygon({{34, 52}, {62, 52}, {57, 68}, {39, 68}})}),
            white);
  hint.Fill(Sdf::Union({Sdf::RoundRect(37, 72, 22, 6, 3), Sdf::RoundRect(40, 81, 16, 6, 3)}), white);
  atlas.Add("icon_hint", std::move(hint));

  Canvas undo(96, 96);
  std::vector<Sdf::Point> path = {{34, 30}, {50, 30}};
  // A half circle from the top (50, 30) through the right (72, 52) to the bottom (50, 74). Its
  // first point practically repeats the last one of the straight piece, which SegmentDistance
  // tolerates.
  for (int i = 0; i <= 24; ++i) {
    const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / 24.0f;
    path.push_back({50 + 22 * std::cos(a), 52 + 22 * std::sin(a)});
  }
  path.push_back({30, 74});
  undo.Fill(Sdf::Union({Sdf::Polyline(path, 10.0f), Sdf::Polygon({{12, 30}, {36, 14}, {36, 46}})}),
            white);
  atlas.Add("icon_undo", std::move(undo));

  Canvas play(96, 96);
  // Growing the triangle by 4 pixels also rounds its corners, as the distance around a corner is
  // circular. The tip moves from x = 74 to 78.
  play.Fill(Sdf::Offset(Sdf::Polygon({{34, 24}, {34, 72}, {74, 48}}), 4.0f), white);
  atlas.Add("icon_play", std::move(play));

  Canvas theme(96, 96);
  Sdf::Shape palette = Sdf::Subtract(Sdf::Circle(48, 48, 38), Sdf::Circle(68, 66, 11));
  for (const auto& [x, y] : {std::pair{30.0f, 40.0f}, {46.0f, 26.0f}, {64.0f, 30.0f}, {30.0f, 60.0f}}) {
    // Subtract copies the shape it is given, so assigning the result back nests the old palette
    // instead of making it refer to itself.
    palette = Sdf::Subtract(palette, Sdf::Circle(x, y, 6.5f));
  }
  theme.Fill(palette, white);
  atlas.Add("icon_theme", std::move(theme));

  Canvas gear(96, 96);
  std::vector<Sdf::Shape> teeth = {Sdf::Circle(48, 48, 28)};
  for (int i = 0; i < 8; ++i) {
    const float a = kPi * 2.0f * static_cast<float>(i) / 8.0f;
    // Turning each tooth by its own angle points its 16-pixel side outwards. It spans radii 23 to
    // 39, so 5 pixels are rooted in the disc of 28 and 11 stand out.
    teeth.push_back(Sdf::RotatedRoundRect(48 + 31 * std::cos(a), 48 + 31 * std::sin(a), 16, 14, 3,
                                          a));
  }
  // The hole is cut after the union so that no part of the gear can fill it again.
  gear.Fill(Sdf::Subtract(Sdf::Union(teeth), Sdf::Circle(48, 48, 11)), white);
  atlas.Add("icon_options", std::move(gear));

  Canvas task(96, 96);
  Sdf::Shape board = Sdf::RoundRect(20, 16, 56, 70, 9);
  for (int i = 0; i < 3; ++i) {
    const float y = 40.0f + 14.0f * static_cast<float>(i);
    // Lines at y = 40, 54 and 68 are cut out rather than painted, so the background shows through
    // the single-colour icon.
    board = Sdf::Subtract(board, Sdf::Capsule({33, y}, {63, y}, 3.0f));
  }
  task.Fill(Sdf::Union({board, Sdf::RoundRect(34, 8, 28, 16, 6)}), white);
  atlas.Add("icon_task", std::move(task));

  Canvas calendar(96, 96);
  Sdf::Shape sheet = Sdf::RoundRect(14, 20, 68, 64, 10);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Three columns of 12 pixels at a step of 18 run from x = 24 to 72, leaving 10 pixels to
      // each side of the sheet. A new row or column needs this margin worked out again.
      sheet = Sdf::Subtract(sheet, Sdf::RoundRect(24.0f + col * 18.0f, 44.0f + row * 16.0f, 12, 10, 2));
    }
  }
  calendar.Fill(Sdf::Union({sheet, Sdf::Capsule({32, 12}, {32, 26}, 4), Sdf::Capsule({64, 12}, {64, 26}, 4)}),
                white);
  atlas.Add("icon_calendar", std::move(calendar));

  Canvas bolt(96, 96);
  bolt.Fill(Sdf::Polygon({{56, 8}, {22, 54}, {44, 54}, {38, 88}, {74, 40}, {52, 40}}), white);
  atlas.Add("icon_autocomplete", std::move(bolt));
}

void UiPainter::Paint(AtlasBuilder& atlas) {
  Panels(atlas);
  Buttons(atlas);
  Controls(atlas);
  Rewards(atlas);
  Chest(atlas);
  Lights(atlas);
  TableIcons(atlas);
}
