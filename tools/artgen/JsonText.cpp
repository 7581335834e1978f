/*
 * Builds JSON text by plain string joining: Quote escapes one string, List joins pieces that must
 * already be valid JSON, and QuotedList feeds the results of the first to the second.
 */
#include "JsonText.h"

#include <cstdio>

std::string JsonText::Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of this
        // branch, so they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonText::List(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      out += ",";
    }
    out += items[i];
  }
  return out + "]";
}

std::string JsonText::QuotedList(const std::vector<std::string>& texts) {
  std::vector<std::string> quoted;
  quoted.reserve(texts.size());
  for (const std::string& text : texts) {
    quoted.push_back(Quote(text));
  }
  return List(quoted);
}
