#pragma once

#include <filesystem>
#include <string>

// Draws and writes every generated asset under one runtime asset folder, the index of what it
// wrote (ArtIndex.json) last, so a present index means a complete set.
class ArtGenerator {
 public:
  ArtGenerator(std::filesystem::path assetDir, std::string fontPath);

  // Throws std::runtime_error on the first failure.
  void Run();

 private:
  std::filesystem::path assetDir_;
  std::string fontPath_;
};
