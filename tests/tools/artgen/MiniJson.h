#pragma once

#include <optional>
#include <string>
#include <vector>

// Just enough JSON to read the generator's indexes in a test, independent of the game's own
// JSON document so that a fault there cannot hide a fault here.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;
  std::vector<JsonValue> items;    // array elements, or object values
  std::vector<std::string> keys;   // object keys, paired with items by position

  bool IsObject() const { return kind == Kind::Object; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsString() const { return kind == Kind::String; }
  bool IsNumber() const { return kind == Kind::Number; }
  // The member of an object, or nullptr.
  const JsonValue* Get(const std::string& key) const;
};

class MiniJson {
 public:
  // Nothing on any syntax error or trailing text.
  static std::optional<JsonValue> Parse(const std::string& text);
};
