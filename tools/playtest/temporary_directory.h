// A new, empty directory that is deleted with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vigil {

// Owns a directory made by mkdtemp, which writes a unique ending over the X's in the name. Copying
// is barred, since two owners would both delete it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "vigil-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = name;
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    // Takes the error that remove_all would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vigil
