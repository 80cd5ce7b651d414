// The save document, {"keys":["goldcost","diacost"],"values":[1500,20]}, and the dictionary that it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vigil {

// A dictionary of ints that keeps its keys in the order of their first use.
class Serialization {
 public:
  // None when the text is not a save document or repeats a key. A key or value without its partner is left out.
  static std::optional<Serialization> fromJson(std::string_view text);
  std::string toJson() const;

  void set(const std::string& key, int value);
  std::optional<int> find(const std::string& key) const;
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;
  std::vector<int> values_;
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace vigil
