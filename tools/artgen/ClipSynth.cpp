/*
 * Synthesises the sound clips as mono float buffers, entirely in memory. Each clip method starts
 * from a silent buffer, adds tones and noise bursts on top of one another, then scales the mix to
 * a peak level of its own. The scaling has to come last, because overlapping layers have no fixed
 * maximum until they are all in. Tones depend on their parameters alone, but noise comes from a
 * generator state kept in the object, so the order in which the noisy clips are made affects their
 * samples.
 */
#include "ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(ClipSynth::SampleRate);

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// Most notes are written as positional lists, so the field order is part of every call: start,
// length, frequency, amplitude, attack, decay, partials. Fields left off keep their defaults,
// which gives a plain sine without vibrato.
struct Note {
  float start = 0.0f;     // seconds
  float length = 0.0f;    // seconds; the note fades out over its last 10 ms
  float frequency = 0.0f;
  float amplitude = 0.5f;
  float attack = 0.005f;  // seconds
  float decay = 0.0f;     // time constant of the exponential decay; 0 holds the level
  std::vector<std::pair<float, float>> partials = {{1.0f, 1.0f}};  // (multiple, weight)
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
};

// Adds to what is already in the buffer, so notes can overlap. Samples beyond the end of the
// buffer are dropped; the buffer never grows.
void AddNote(std::vector<float>& out, const Note& note) {
  const std::size_t first = static_cast<std::size_t>(note.start * kRate);
  const std::size_t count = static_cast<std::size_t>(note.length * kRate);
  // A note shorter than 20 ms fades over its second half instead, so the fade never takes up the
  // whole note.
  const float release = std::min(0.01f, note.length * 0.5f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // An attack of 0 starts at full level and must skip the division.
    float envelope = note.attack > 0.0f ? std::min(1.0f, t / note.attack) : 1.0f;
    if (note.decay > 0.0f) {
      envelope *= std::exp(-t / note.decay);
    }
    // Stays at 1 until the fade begins. For a 0.07 s note the factor at 0.065 s is 0.005 / 0.01 =
    // 0.5.
    envelope *= std::min(1.0f, (note.length - t) / release);
    const float vibrato = 1.0f + note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t);
    // The phase is summed step by step, so vibrato bends the pitch without jumps in the wave. It
    // must not be wrapped at a full turn, since a partial such as 3.01 would jump there.
    phase += kTwoPi * note.frequency * vibrato / kRate;
    float value = 0.0f;
    for (const auto& [multiple, weight] : note.partials) {
      value += weight * std::sin(phase * multiple);
    }
    out[first + i] += note.amplitude * envelope * value;
  }
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) {
    loudest = std::max(loudest, std::abs(s));
  }
  if (loudest > 0.0f) {
    for (float& s : samples) {
      s *= peak / loudest;
    }
  }
}

const std::vector<std::pair<float, float>> kBell = {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.01f, 0.12f}};
const std::vector<std::pair<float, float>> kWarm = {{1.0f, 1.0f}, {3.0f, 0.12f}};
const std::vector<std::pair<float, float>> kBrass = {
    {1.0f, 1.0f}, {2.0f, 0.5f}, {3.0f, 0.3f}, {4.0f, 0.18f}, {5.0f, 0.1f}};
// Odd multiples weighted at about one over the multiple, the start of a square wave, hence the
// rough tone.
const std::vector<std::pair<float, float>> kBuzz = {
    {1.0f, 1.0f}, {3.0f, 0.33f}, {5.0f, 0.2f}, {7.0f, 0.14f}};

}  // namespace

float ClipSynth::Noise() {
  // A fixed generator, so every build writes the same samples.
  noiseState_ = noiseState_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly and map to -1 up to just below 1. The dropped low bits
  // repeat soonest in a generator of this kind.
  return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ClipSynth::AddNoiseBurst(Buffer& out, std::size_t first, std::size_t count, float smoothing, float level,
                              float decay) {
  // Each step moves low by the fraction smoothing towards fresh noise: 1 passes the noise
  // unchanged, smaller values sound duller. decay is a divisor and must be above 0.
  float low = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    low += smoothing * (Noise() - low);
    out[first + i] += level * low * std::exp(-static_cast<float>(i) / kRate / decay);
  }
}

ClipSynth::Buffer ClipSynth::ButtonTap() {
  Buffer out = Silence(0.07f);
  AddNote(out, {0.0f, 0.07f, 1500.0f, 0.5f, 0.001f, 0.012f});
  AddNoiseBurst(out, 0, out.size(), 0.35f, 0.25f, 0.004f);
  Normalize(out, 0.6f);
  return out;
}

ClipSynth::Buffer ClipSynth::ButtonDecline() {
  Buffer out = Silence(0.23f);
  AddNote(out, {0.0f, 0.09f, 262.0f, 0.5f, 0.004f, 0.08f, kWarm});
  AddNote(out, {0.11f, 0.12f, 196.0f, 0.5f, 0.004f, 0.09f, kWarm});
  Normalize(out, 0.6f);
  return out;
}

ClipSynth::Buffer ClipSynth::CardFound() {
  Buffer out = Silence(0.4f);
  const float notes[] = {1568.0f, 2093.0f, 2637.0f};
  for (int i = 0; i < 3; ++i) {
    // Each start is 50 ms later and each length shorter by the same amount, so the three notes end
    // together with the buffer.
    AddNote(out, {0.05f * i, 0.4f - 0.05f * i, notes[i], 0.4f, 0.002f, 0.08f, kBell});
  }
  Normalize(out, 0.6f);
  return out;
}

ClipSynth::Buffer ClipSynth::CardTouch() {
  Buffer out = Silence(0.09f);
  AddNoiseBurst(out, 0, out.size(), 0.25f, 0.6f, 0.014f);
  AddNote(out, {0.0f, 0.09f, 180.0f, 0.35f, 0.002f, 0.02f});
  Normalize(out, 0.5f);
  return out;
}

ClipSynth::Buffer ClipSynth::CardMiss() {
  Buffer out = Silence(0.3f);
  Note buzz{0.0f, 0.3f, 98.0f, 0.5f, 0.01f, 0.25f, kBuzz};
  // Set by name because these fields come after the partials. The pitch swings 2 percent around 98
  // Hz, from about 96 to 100, 22 times a second.
  buzz.vibratoRate = 22.0f;
  buzz.vibratoDepth = 0.02f;
  AddNote(out, buzz);
  Normalize(out, 0.55f);
  return out;
}

ClipSynth::Buffer ClipSynth::GameWin() {
  Buffer out = Silence(1.7f);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.13f * i;
    AddNote(out, {start, 1.7f - start, notes[i], 0.3f, 0.003f, i == 3 ? 0.6f : 0.35f, kBell});
  }
  Normalize(out, 0.7f);
  return out;
}

ClipSynth::Buffer ClipSynth::GameStartNew() {
  Buffer out = Silence(0.6f);
  const int clicks = 16;
  for (int c = 0; c < clicks; ++c) {
    // The riffle speeds up as the halves of the deck fall together.
    const float start = 0.5f * std::pow(static_cast<float>(c) / clicks, 0.8f);
    // Gives each click a level between 0.4 and 0.6. This draws from the same noise sequence as the
    // bursts.
    const float level = 0.4f + 0.2f * (Noise() * 0.5f + 0.5f);
    AddNoiseBurst(out, static_cast<std::size_t>(start * kRate), static_cast<std::size_t>(0.02f * kRate), 0.4f,
                  level, 0.003f);
  }
  Normalize(out, 0.55f);
  return out;
}

ClipSynth::Buffer ClipSynth::Toggle(bool on) {
  Buffer out = Silence(0.16f);
  const float low = 587.33f;
  const float high = 880.0f;
  AddNote(out, {0.0f, 0.07f, on ? low : high, 0.45f, 0.002f, 0.04f, kWarm});
  AddNote(out, {0.075f, 0.085f, on ? high : low, 0.45f, 0.002f, 0.05f, kWarm});
  Normalize(out, 0.5f);
  return out;
}

ClipSynth::Buffer ClipSynth::GetStar() {
  Buffer out = Silence(0.45f);
  // The 1.5 partial lies at 2640 Hz, almost on the 2637 Hz note added below.
  Note ping{0.0f, 0.45f, 1760.0f, 0.45f, 0.002f, 0.13f, {{1.0f, 1.0f}, {1.5f, 0.25f}}};
  ping.vibratoRate = 9.0f;
  ping.vibratoDepth = 0.015f;
  AddNote(out, ping);
  AddNote(out, {0.06f, 0.39f, 2637.0f, 0.2f, 0.002f, 0.1f});
  Normalize(out, 0.55f);
  return out;
}

ClipSynth::Buffer ClipSynth::GetCoin() {
  Buffer out = Silence(0.45f);
  // With decay 0 this note holds its level until its final fade, and the second starts exactly
  // where it ends.
  AddNote(out, {0.0f, 0.075f, 987.77f, 0.4f, 0.001f, 0.0f, kWarm});
  AddNote(out, {0.075f, 0.375f, 1318.5f, 0.4f, 0.001f, 0.12f, kWarm});
  Normalize(out, 0.55f);
  return out;
}

ClipSynth::Buffer ClipSynth::AwardShow() {
  Buffer out = Silence(1.2f);
  const float notes[] = {392.0f, 493.88f, 587.33f, 783.99f};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.08f * i;
    AddNote(out, {start, 1.2f - start, notes[i], 0.25f, 0.03f, 0.5f, kBrass});
  }
  Normalize(out, 0.65f);
  return out;
}

ClipSynth::Buffer ClipSynth::MusicMain() {
  // Four chords of two seconds (C, A minor, F, G) at 120 beats a minute. Every note ends
  // before the loop point, so the loop joins without a click.
  const float seconds = 8.0f;
  Buffer out = Silence(seconds);
  const float chords[4][3] = {{261.63f, 329.63f, 392.0f},
                              {220.0f, 261.63f, 329.63f},
                              {174.61f, 220.0f, 261.63f},
                              {196.0f, 246.94f, 293.66f}};
  for (int c = 0; c < 4; ++c) {
    const float start = 2.0f * c;
    for (float f : chords[c]) {
      AddNote(out, {start, 2.0f, f, 0.08f, 0.3f, 0.0f, kWarm});
    }
    // The bass plays the chord's first note an octave down, once on each second of the chord.
    AddNote(out, {start, 1.0f, chords[c][0] * 0.5f, 0.2f, 0.01f, 0.4f});
    AddNote(out, {start + 1.0f, 1.0f, chords[c][0] * 0.5f, 0.16f, 0.01f, 0.4f});
    // Indexes into the chord, walking up and back down. Eight steps of 0.25 s fill its two
    // seconds, played an octave up.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int step = 0; step < 8; ++step) {
      AddNote(out, {start + 0.25f * step, 0.25f, chords[c][order[step]] * 2.0f, 0.12f, 0.004f,
                    0.08f, kBell});
    }
  }
  Normalize(out, 0.5f);
  return out;
}

// Button_Tap, Card_Touch and Game_Start_New share one noise sequence, so reordering them or
// changing how much noise one draws alters the later ones. A second call on the same object
// continues the sequence and gives different noise.
std::vector<ClipSynth::Clip> ClipSynth::All() {
  std::vector<Clip> clips;
  clips.push_back({"Audio/Button_Tap", ButtonTap()});
  clips.push_back({"Audio/Button_Decline", ButtonDecline()});
  clips.push_back({"Audio/Card_Found", CardFound()});
  clips.push_back({"Audio/Card_Touch", CardTouch()});
  clips.push_back({"Audio/Card_Miss", CardMiss()});
  clips.push_back({"Audio/Game_Win", GameWin()});
  clips.push_back({"Audio/Game_Start_New", GameStartNew()});
  clips.push_back({"Audio/Toggle_Off", Toggle(false)});
  clips.push_back({"Audio/Toggle_On", Toggle(true)});
  clips.push_back({"Audio/Get_Star", GetStar()});
  clips.push_back({"Audio/Get_Coin", GetCoin()});
  clips.push_back({"Audio/Award_Show", AwardShow()});
  clips.push_back({"Audio/Music_Main", MusicMain()});
  return clips;
}
