#pragma once

#include <filesystem>
#include <string>

#include "Canvas.h"

// Every output goes through a temporary file in the same folder that is renamed over the old
// one, so a build interrupted half way never leaves a torn atlas or sound behind. Failures
// throw std::runtime_error with the path.
class AssetFile {
 public:
  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
  // opaque drops the alpha channel (backdrops), which halves the file.
  static void WritePng(const std::filesystem::path& path, const Canvas& picture, bool opaque);

 private:
  static std::filesystem::path TempPath(const std::filesystem::path& path);
  static void Publish(const std::filesystem::path& temp, const std::filesystem::path& path);
};
