#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game's sound clips, synthesised from tones and filtered noise. Paths are the resource
// paths the game plays them by (saved as <path>.wav):
//   Audio/Button_Tap      a short bright click
//   Audio/Button_Decline  two low descending blips
//   Audio/Card_Found      a quick high sparkle
//   Audio/Card_Touch      a soft card flick
//   Audio/Card_Miss       a low buzz
//   Audio/Game_Win        a rising bell chime
//   Audio/Game_Start_New  a riffle of a shuffled deck
//   Audio/Toggle_Off      a falling two-note tick
//   Audio/Toggle_On       a rising two-note tick
//   Audio/Get_Star        a shimmering ping
//   Audio/Get_Coin        a two-note coin
//   Audio/Award_Show      a short fanfare chord
//   Audio/Music_Main      an eight-second loop of soft chords and arpeggio, for the music list
class ClipSynth {
 public:
  static constexpr int SampleRate = 44100;

  struct Clip {
    std::string path;
    std::vector<float> samples;
  };

  std::vector<Clip> All();

 private:
  using Buffer = std::vector<float>;

  Buffer ButtonTap();
  Buffer ButtonDecline();
  Buffer CardFound();
  Buffer CardTouch();
  Buffer CardMiss();
  Buffer GameWin();
  Buffer GameStartNew();
  Buffer Toggle(bool on);
  Buffer GetStar();
  Buffer GetCoin();
  Buffer AwardShow();
  Buffer MusicMain();

  float Noise();
  // Low-passed noise (smoothing 0..1) that dies away with the time constant decay in seconds:
  // the body of clicks, flicks and riffles.
  void AddNoiseBurst(Buffer& out, std::size_t first, std::size_t count, float smoothing, float level, float decay);

  std::uint32_t noiseState_ = 0x1234567u;
};
