// Where a path lies in the database, and who may go there. A player owns users/<id> and
// <pushed key>/<id>; three values at the root are shared; nothing else exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vigil::cloud {

enum class Access { Read, Write };

struct Location {
  // The user whose storage this counts against; empty for a shared value.
  std::string owner;
  // The stored row: a shared value, or one member of a player's folder.
  std::string entry;
  // The rest of the path, inside the row's JSON.
  std::vector<std::string> inside;
  // The path names a player's whole folder; `entry` is then the folder.
  bool folder = false;
};

// Whether the text can be one step of a path.
bool isName(std::string_view text);

// Throws a Refusal for a malformed path, or one closed to `user` (empty: not signed in).
Location locate(std::string_view path, const std::string& user, Access access);

}  // namespace vigil::cloud
