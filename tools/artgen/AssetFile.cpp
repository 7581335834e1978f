/*
 * Writes asset files by way of a temporary file that is renamed into place once it is complete. A
 * failed write or rename removes the temporary file and throws, leaving an existing target as it
 * was.
 */
#include "AssetFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

// The suffix follows the whole name, as in `ArtIndex.json.tmp`, and the file lies beside its
// target, so the rename stays within one folder.
std::filesystem::path AssetFile::TempPath(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  return std::filesystem::path(path.string() + ".tmp");
}

void AssetFile::Publish(const std::filesystem::path& temp, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    // The error code overload keeps a failed clean-up from replacing the exception below.
    std::filesystem::remove(temp, error);
    throw std::runtime_error("cannot replace " + path.string());
  }
}

void AssetFile::WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temp = TempPath(path);
  std::FILE* file = std::fopen(temp.string().c_str(), "wb");
  if (file == nullptr) {
    throw std::runtime_error("cannot write " + temp.string());
  }
  // Each result is stored first so that the file is closed even after a failed write. Buffered
  // data may fail only on flush or close, so all three count.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    std::error_code error;
    std::filesystem::remove(temp, error);
    throw std::runtime_error("cannot write " + temp.string());
  }
  Publish(temp, path);
}

void AssetFile::WritePng(const std::filesystem::path& path, const Canvas& picture, bool opaque) {
  std::vector<std::uint8_t> bytes = opaque ? picture.ToRgb8() : picture.ToRgba8();
  const int channels = opaque ? 3 : 4;
  // The surface uses `bytes` without copying, so the vector must outlive it. A row is width times
  // channels: 1080 opaque pixels take 3240 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      bytes.data(), picture.Width(), picture.Height(), channels * 8, picture.Width() * channels,
      opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    throw std::runtime_error("cannot make a surface for " + path.string() + ": " + SDL_GetError());
  }
  const std::filesystem::path temp = TempPath(path);
  const int result = IMG_SavePNG(surface, temp.string().c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    std::error_code error;
    std::filesystem::remove(temp, error);
    throw std::runtime_error("cannot write " + temp.string() + ": " + IMG_GetError());
  }
  Publish(temp, path);
}
