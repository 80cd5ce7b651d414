/*
 * Loads whole files into memory, and replaces them by way of a draft beside the target that takes
 * over its name only when complete.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/device.h"

namespace vigil {
namespace {

bool writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = write(file, text.data(), text.size());
    // An interrupted call has written nothing, so the loop tries again with the same text.
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) text.remove_prefix(size_t(count));
  }
  return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) return std::nullopt;
  std::string text;
  char block[1 << 14];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) text.append(block, count);
  // A count of 0 means either the end or an error, and only this tells them apart.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

bool writeFile(const std::string& path, std::string_view text) {
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // Without the sync, a power cut after the rename could leave the new name on missing data.
  const bool written = writeAll(file, text) && fsync(file) == 0;
  if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace vigil
