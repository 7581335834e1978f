#pragma once

#include <string>
#include <vector>

// The few JSON pieces the generator writes: its indexes are plain objects of names, numbers and
// lists, written by hand so the tool needs nothing but SDL.
class JsonText {
 public:
  static std::string Quote(const std::string& text);
  static std::string List(const std::vector<std::string>& quotedOrNumbers);
  static std::string QuotedList(const std::vector<std::string>& texts);
};
