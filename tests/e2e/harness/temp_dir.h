#pragma once
// A directory of its own under /tmp, made with mode 0700 (as a runtime
// directory must be) and removed with what it holds.

#include <string>

namespace pompel::e2e {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file into the directory and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace pompel::e2e
