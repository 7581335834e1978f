/*
 * Paints three complete card backs and adds them to the atlas it is given. Each starts from the
 * same white card, gets a two-colour pattern on its inner field, in two cases a medallion on top,
 * and last a thin inner line. The layers compose over one another, so these steps must keep their
 * order.
 */
#include "CardBackPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CardMetrics.h"
#include "SuitShapes.h"

namespace {

using M = CardMetrics;

// The pattern begins this far in from the card's edge, leaving a white margin around it.
constexpr float kInset = 7.0f;

constexpr float kCentreX = M::Width * 0.5f;
constexpr float kCentreY = M::Height * 0.5f;

float LineCover(float distance, float halfWidth) {
  return std::clamp(halfWidth + 0.5f - distance, 0.0f, 1.0f);
}

// Takes a signed distance, negative inside, and fades over one pixel around zero.
float EdgeCover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Where (x, y) lies from the middle of its cell, in a grid of square cells whose every other
// row is shifted by half a cell.
std::pair<float, float> StaggeredOffset(float x, float y, float period) {
  // With period 14, the point (10, 20) is in row 1, shifted by 7: x gives 17 mod 14 - 7 = -4 and y
  // gives 20 mod 14 - 7 = -1. Coordinates must not be negative, as fmod keeps the sign.
  const float row = std::floor(y / period);
  const float shift = std::fmod(row, 2.0f) * period * 0.5f;
  return {std::fmod(x + shift, period) - period * 0.5f, std::fmod(y, period) - period * 0.5f};
}

Canvas Blank() {
  Canvas card(M::Width, M::Height);
  // The grey shape is covered by a white one a pixel smaller on each side, which leaves a thin
  // grey rim. Outside the rounded corners the card stays transparent.
  card.Fill(Sdf::RoundRect(0.5f, 0.5f, M::Width - 1.0f, M::Height - 1.0f, M::Radius),
            Color::Hex(0xB9BEC4));
  card.Fill(Sdf::RoundRect(1.5f, 1.5f, M::Width - 3.0f, M::Height - 3.0f, M::Radius - 1.0f),
            Color::White());
  return card;
}

Sdf::Shape Field() {
  return Sdf::RoundRect(kInset, kInset, M::Width - 2 * kInset, M::Height - 2 * kInset, 7.0f);
}

void Finish(Canvas& card) {
  card.Fill(Sdf::Outline(Sdf::RoundRect(12.0f, 12.0f, M::Width - 24.0f, M::Height - 24.0f, 5.0f),
                         1.5f),
            Color::White(0.8f));
}

Canvas Lattice() {
  Canvas card = Blank();
  const Color base = Color::Hex(0x1F4E9C);
  const Color line = Color::Hex(0x5C86CF);
  card.Fill(Field(), [&](float x, float y) {
    const float period = 16.0f;
    const float u = x + y;
    const float v = x - y;
    const float du = std::abs(u - period * std::round(u / period)) / std::sqrt(2.0f);
    // x - y is negative in part of the card; round and abs treat both signs alike, so the lines
    // continue evenly.
    const float dv = std::abs(v - period * std::round(v / period)) / std::sqrt(2.0f);
    return base.Mix(line, std::max(LineCover(du, 0.8f), LineCover(dv, 0.8f)));
  });
  Finish(card);
  return card;
}

Canvas DiamondGrid() {
  Canvas card = Blank();
  const Color base = Color::Hex(0xAE2530);
  const Color mark = Color::Hex(0xCB4A54);
  card.Fill(Field(), [&](float x, float y) {
    const auto [lx, ly] = StaggeredOffset(x, y, 14.0f);
    // A diamond reaching 4 pixels from the cell's middle along each axis. Dividing by the square
    // root of 2 makes the value a true distance at its sides, so their fade is one pixel wide.
    return base.Mix(mark, EdgeCover((std::abs(lx) + std::abs(ly) - 4.0f) / std::sqrt(2.0f)));
  });
  // A plain disc first hides the pattern behind the ring and the star.
  card.Fill(Sdf::Circle(kCentreX, kCentreY, 30.0f), base);
  card.Fill(Sdf::Ring(kCentreX, kCentreY, 28.0f, 3.0f), Color::White(0.9f));
  card.Fill(Sdf::Star(kCentreX, kCentreY, 20.0f, 8.5f, 5, 0.0f), Color::White(0.9f));
  Finish(card);
  return card;
}

Canvas Dots() {
  Canvas card = Blank();
  const Color base = Color::Hex(0x17724A);
  const Color dot = Color::Hex(0x34966A);
  card.Fill(Field(), [&](float x, float y) {
    const auto [lx, ly] = StaggeredOffset(x, y, 12.0f);
    return base.Mix(dot, EdgeCover(std::hypot(lx, ly) - 2.6f));
  });
  card.Fill(Sdf::RoundRect(kCentreX - 30.0f, kCentreY - 36.0f, 60.0f, 72.0f, 12.0f), base);
  card.Fill(Sdf::Outline(Sdf::RoundRect(kCentreX - 28.0f, kCentreY - 34.0f, 56.0f, 68.0f, 10.0f), 3.0f),
            Color::White(0.9f));
  card.Fill(SuitShapes::In(SuitShapes::Clubs, kCentreX - 19.0f, kCentreY - 19.0f, 38.0f),
            Color::White(0.9f));
  Finish(card);
  return card;
}

}  // namespace

// Must list the same names that Paint adds.
std::vector<std::string> CardBackPainter::Names() { return {"back_blue", "back_red", "back_green"}; }

// The atlas rejects a repeated name, so this can run only once for each atlas.
void CardBackPainter::Paint(AtlasBuilder& atlas) {
  atlas.Add("back_blue", Lattice());
  atlas.Add("back_red", DiamondGrid());
  atlas.Add("back_green", Dots());
}
