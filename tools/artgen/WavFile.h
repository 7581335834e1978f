#pragma once

#include <string>
#include <vector>

// Mono 16-bit PCM WAV bytes from samples in -1..1 (clamped).
class WavFile {
 public:
  static std::string Encode(const std::vector<float>& samples, int sampleRate);
};
