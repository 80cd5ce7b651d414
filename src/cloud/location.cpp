/*
 * Splits a path into checked names and maps them to a stored row and the steps inside its JSON. A
 * malformed path is refused before anything asks who the user is. The shared values are settled
 * first and can be read without signing in; what remains needs a signed-in user whose id is the
 * second step.
 */
#include "cloud/location.h"

#include <algorithm>

#include "cloud/protocol.h"

namespace vigil::cloud {
namespace {

constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxPathSteps = 8;

std::vector<std::string> splitPath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  std::vector<std::string> steps;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (!isName(name)) throw Refusal(kBadRequest, "a name is 1 to 64 letters, digits, - or _");
    if (steps.size() == kMaxPathSteps) throw Refusal(kBadRequest, "the path is too long");
    steps.emplace_back(name);
    // Takes the name with its slash, or the name alone at the end. So one trailing slash is
    // accepted, while a doubled slash leaves an empty name, which is refused.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  return steps;
}

void requireSignIn(const std::string& user) {
  if (user.empty()) throw Refusal(kUnauthorized, "the token is missing, unknown or expired");
}

}  // namespace

bool isName(std::string_view text) {
  return !text.empty() && text.size() <= kMaxNameLength && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

Location locate(std::string_view path, const std::string& user, Access access) {
  const std::vector<std::string> steps = splitPath(path);
  const std::string top = steps.empty() ? "" : steps[0];

  const bool readOnly = top == "Version" || top == "top5scores";
  if (readOnly || top == "stageScores") {
    if (access == Access::Write) {
      if (readOnly) throw Refusal(kForbidden, top + " is read-only");
      requireSignIn(user);
    }
    return {"", top, {steps.begin() + 1, steps.end()}};
  }

  requireSignIn(user);
  const bool holdsFolders = top == "users" || top.starts_with('-');
  if (!holdsFolders || steps.size() < 2 || steps[1] != user) {
    throw Refusal(kForbidden, "that path is not yours");
  }
  const std::string folder = top + "/" + user;
  if (steps.size() == 2) return {user, folder, {}, true};
  // For user u1, users/u1/save/level gives the entry users/u1/save and the one inside step level.
  return {user, folder + "/" + steps[2], {steps.begin() + 3, steps.end()}};
}

}  // namespace vigil::cloud
