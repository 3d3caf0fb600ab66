#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brodek {

// The file that holds the saved record. A write goes to a temporary file beside it, is synced and then renamed
// over the old one, so that a crash or a full disk at any moment leaves either the old record or the new one.
class RecordFile {
 public:
  static constexpr std::size_t kMaxSize = 1 << 20;  // a real record is a few hundred bytes

  explicit RecordFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  enum class Status { Missing, Read, TooLarge, Unreadable };
  struct Contents {
    Status status = Status::Missing;
    std::string text;
  };
  Contents read() const;

  // Replaces the record; on failure returns what went wrong and leaves the old record in place.
  std::optional<std::string> write(std::string_view text) const;

  // Moves the file to a name of its own beside it, never over another file; returns that name.
  std::optional<std::filesystem::path> setAside() const;

 private:
  std::filesystem::path path_;
};

}  // namespace brodek
