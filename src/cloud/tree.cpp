#include "cloud/tree.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <span>

#include "cloud/protocol.h"

namespace vigil::cloud {
namespace {

using nlohmann::json;

constexpr size_t kMaxSharedBytes = 64 * 1024;
// What a row costs beyond its text, so that a great many tiny ones are not free.
constexpr size_t kRowOverheadBytes = 256;

const json* childOf(const json& parent, const std::string& name) {
  if (!parent.is_array()) return parent.contains(name) ? &parent[name] : nullptr;
  size_t index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  return error == std::errc() && *end == '\0' && index < parent.size() ? &parent[index] : nullptr;
}

void place(json& parent, std::span<const std::string> path, const json& value) {
  if (path.empty()) {
    parent = value;
    return;
  }
  if (!parent.is_object() && !parent.is_null()) {
    throw Refusal(kConflict, "the path leads through a value that is not a record");
  }
  json& child = parent[path.front()];
  place(child, path.subspan(1), value);
  if (child.is_null()) parent.erase(path.front());
  if (parent.empty()) parent = nullptr;
}

}  // namespace

std::string Tree::read(const Location& location) {
  if (location.folder) return readFolder(location.entry);
  if (location.inside.empty()) return readEntry(location.entry);

  const json entry = json::parse(readEntry(location.entry));
  const json* value = &entry;
  for (const std::string& name : location.inside) {
    value = childOf(*value, name);
    if (!value) return "null";
  }
  return value->dump();
}

uint64_t Tree::sizeOf(const Location& location) {
  // The size of a row comes before its text, so SQLite reads it without the pages of the text.
  const auto rows =
      location.folder
          ? store_.query("SELECT ifnull(sum(size), 0) FROM entries WHERE path > ?1 || '/' AND path < ?1 || '0'",
                         {location.entry})
          : store_.query("SELECT size FROM entries WHERE path = ?", {location.entry});
  return std::max<uint64_t>(rows.empty() ? 0 : std::stoull(rows[0][0]), std::string_view("null").size());
}

std::string Tree::readEntry(const std::string& entry) {
  auto rows = store_.query("SELECT json FROM entries WHERE path = ?", {entry});
  return rows.empty() ? "null" : std::move(rows[0][0]);
}

// Joined as text, since a folder may hold a megabyte that anyone with the token may ask for again and
// again. The stored texts are JSON as dump() writes it, the names need no escapes, and the rows come
// in the order of their names, so this is the text that dump() would make of the whole. It is made in
// one piece of the size that the rows record, with no copy but the one out of SQLite's pages.
std::string Tree::readFolder(const std::string& folder) {
  // "0" follows "/", so the range holds exactly the paths below the folder. The sizes count more than
  // the text, which is no harm here.
  std::string members;
  members.reserve(sizeOf({.entry = folder, .folder = true}));
  store_.each("SELECT path, json FROM entries WHERE path > ?1 || '/' AND path < ?1 || '0'", {folder},
              [&](std::span<const std::string_view> row) {
                members += members.empty() ? "{\"" : ",\"";
                members += row[0].substr(folder.size() + 1);
                members += "\":";
                members += row[1];
              });
  if (members.empty()) return "null";
  members += '}';
  return members;
}

void Tree::write(const Location& location, const json& value) {
  if (location.folder) return writeFolder(location, value);
  if (location.inside.empty()) return writeEntry(location.entry, location.owner, value);

  json entry = json::parse(readEntry(location.entry));
  place(entry, location.inside, value);
  writeEntry(location.entry, location.owner, entry);
}

void Tree::writeEntry(const std::string& entry, const std::string& owner, const json& value) {
  if (value.is_null()) {
    store_.query("DELETE FROM entries WHERE path = ?", {entry});
    return;
  }
  const std::string text = value.dump();
  const auto size = static_cast<int64_t>(entry.size() + text.size() + kRowOverheadBytes);
  store_.query("INSERT INTO entries VALUES (?1, ?2, ?3, ?4) ON CONFLICT(path) DO UPDATE SET size = ?3, json = ?4",
               {entry, owner, size, text});
}

void Tree::writeFolder(const Location& location, const json& value) {
  if (!value.is_object() && !value.is_null()) {
    throw Refusal(kBadRequest, "a player's folder is a record");
  }
  if (value.size() > kMaxAccountBytes / kRowOverheadBytes) throw Refusal(kTooLarge, "too many members");
  store_.query("DELETE FROM entries WHERE path > ?1 || '/' AND path < ?1 || '0'", {location.entry});
  for (const auto& [name, member] : value.items()) {
    if (!isName(name)) throw Refusal(kBadRequest, "a member of the folder has no valid name");
    writeEntry(location.entry + "/" + name, location.owner, member);
  }
}

int64_t Tree::bytesOf(const std::set<std::string>& owners) {
  int64_t bytes = 0;
  for (const std::string& owner : owners) {
    bytes += std::stoll(store_.query("SELECT ifnull(sum(size), 0) FROM entries WHERE owner = ?", {owner}).at(0)[0]);
  }
  return bytes;
}

void Tree::checkQuota(const std::string& owner) {
  if (static_cast<size_t>(bytesOf({owner})) > (owner.empty() ? kMaxSharedBytes : kMaxAccountBytes)) {
    throw Refusal(kTooLarge, "there is no room left for that");
  }
}

}  // namespace vigil::cloud
