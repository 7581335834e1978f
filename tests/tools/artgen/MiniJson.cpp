/*
 * Parses JSON text by recursive descent into a tree of JsonValue nodes, and looks up members in
 * the objects it built. Parse runs a Reader over the text: Value chooses a branch from the next
 * character, and Array and Object call Value again for what they hold. The methods share one
 * position that moves forward and never back, so each must be entered at the character it expects
 * and on success leaves the position just past what it read. A false from any depth passes
 * straight up, and Parse then drops the partly filled tree.
 */
#include "MiniJson.h"

#include <cctype>
#include <cstdlib>

namespace {

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  // Needs a freshly made JsonValue: text, items and keys are appended to, and the "false" branch
  // relies on boolean still having its default.
  bool Value(JsonValue& out) {
    Skip();
    if (pos_ >= text_.size()) {
      return false;
    }
    const char c = text_[pos_];
    if (c == '{') return Object(out);
    if (c == '[') return Array(out);
    if (c == '"') {
      out.kind = JsonValue::Kind::String;
      return String(out.text);
    }
    if (Word("true")) {
      out.kind = JsonValue::Kind::Bool;
      out.boolean = true;
      return true;
    }
    if (Word("false")) {
      out.kind = JsonValue::Kind::Bool;
      return true;
    }
    if (Word("null")) {
      out.kind = JsonValue::Kind::Null;
      return true;
    }
    // Whatever fits no other kind ends here; a stray ']' or 'x' gives Number nothing to read, so
    // it is refused.
    return Number(out);
  }

  bool AtEnd() {
    Skip();
    return pos_ == text_.size();
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      ++pos_;
    }
  }

  // Does not look at what follows the word: "truex" passes here, and the 'x' is refused by the
  // caller, which accepts just a comma, a closing bracket or the end.
  bool Word(const char* word) {
    const std::string w = word;
    if (text_.compare(pos_, w.size(), w) == 0) {
      pos_ += w.size();
      return true;
    }
    return false;
  }

  // Gathers every character a number may contain, in any order, and lets strtod judge the whole
  // run: "1-2" is gathered whole, but strtod stops at the '-', so the end check fails.
  bool Number(JsonValue& out) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
                                   text_[pos_] == '-' || text_[pos_] == '+' ||
                                   text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
    }
    if (pos_ == start) {
      return false;
    }
    const std::string digits = text_.substr(start, pos_ - start);
    char* end = nullptr;
    out.number = std::strtod(digits.c_str(), &end);
    out.kind = JsonValue::Kind::Number;
    return end == digits.c_str() + digits.size();
  }

  // Entered on the opening quote, for values and object keys alike; returns true just past the
  // closing one.
  bool String(std::string& out) {
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') {
        return true;
      }
      // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
      // as control characters.
      if (static_cast<unsigned char>(c) < 0x20) {
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) {
        return false;
      }
      const char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u':
          // The indexes hold ASCII names; an escape is kept as a marker, not decoded.
          if (pos_ + 4 > text_.size()) return false;
          pos_ += 4;
          out += '?';
          break;
        default: return false;
      }
    }
    return false;
  }

  bool Array(JsonValue& out) {
    out.kind = JsonValue::Kind::Array;
    ++pos_;
    Skip();
    // The empty array needs its own check, since Value would fail on the ']'. For the same reason
    // "[1,]" is refused after its comma.
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      JsonValue item;
      if (!Value(item)) return false;
      out.items.push_back(std::move(item));
      Skip();
      if (pos_ >= text_.size()) return false;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return false;
    }
  }

  bool Object(JsonValue& out) {
    out.kind = JsonValue::Kind::Object;
    ++pos_;
    Skip();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      Skip();
      if (pos_ >= text_.size() || text_[pos_] != '"') return false;
      std::string key;
      if (!String(key)) return false;
      Skip();
      if (pos_ >= text_.size() || text_[pos_] != ':') return false;
      ++pos_;
      JsonValue value;
      if (!Value(value)) return false;
      // Key and value are added together once both are read, which keeps keys and items the same
      // length. Repeated keys are all kept.
      out.keys.push_back(std::move(key));
      out.items.push_back(std::move(value));
      Skip();
      if (pos_ >= text_.size()) return false;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return false;
    }
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

// The first of repeated keys wins. Other kinds have no keys and so give nullptr; the pointer leads
// into items and lasts as long as they are left unchanged.
const JsonValue* JsonValue::Get(const std::string& key) const {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) {
      return &items[i];
    }
  }
  return nullptr;
}

std::optional<JsonValue> MiniJson::Parse(const std::string& text) {
  Reader reader(text);
  JsonValue value;
  if (!reader.Value(value) || !reader.AtEnd()) {
    return std::nullopt;
  }
  return value;
}
