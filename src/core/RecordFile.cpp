/*
 * Reads, replaces and sets aside one file, reporting failures through return values. The steps of
 * write have a fixed order: writeAll, sync and close on the temporary file, then the rename, then
 * syncFolder. A failure up to the rename removes the temporary file. setAside frees the path while
 * keeping what lay there under another name.
 */
#include "core/RecordFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace brodek {

namespace {

std::string describeErrno(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// write may take only part of the text, so each round drops the bytes taken and offers the rest. A
// call interrupted by a signal is simply repeated. Empty text succeeds at once.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable.
void syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

RecordFile::Contents RecordFile::read() const {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return {Status::Missing, {}};
  auto size = std::filesystem::file_size(path_, error);
  if (error) return {Status::Unreadable, {}};
  if (size > kMaxSize) return {Status::TooLarge, {}};
  std::ifstream in(path_, std::ios::binary);
  if (!in) return {Status::Unreadable, {}};
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Keeps only the bytes really read, should the file have shrunk since its size was taken.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return {Status::Read, std::move(text)};
}

std::optional<std::string> RecordFile::write(std::string_view text) const {
  std::error_code error;
  // The error is not looked at: if the folder could not be made, the open below fails and is
  // reported.
  std::filesystem::create_directories(path_.parent_path(), error);
  std::filesystem::path temporary = path_;
  temporary += ".tmp";

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return describeErrno("cannot create " + temporary.string());
  bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  // The message is built before close, which could overwrite errno.
  std::string failure = written ? std::string() : describeErrno("cannot write " + temporary.string());
  if (::close(fd) != 0 && written) {
    written = false;
    failure = describeErrno("cannot close " + temporary.string());
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return failure;
  }
  if (::rename(temporary.c_str(), path_.c_str()) != 0) {
    failure = describeErrno("cannot replace " + path_.string());
    ::unlink(temporary.c_str());
    return failure;
  }
  syncFolder(path_.parent_path());
  return std::nullopt;
}

std::optional<std::filesystem::path> RecordFile::setAside() const {
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = path_;
    // Gives .damaged, then .damaged-2, up to .damaged-999.
    target += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
    // link() fails rather than replace an existing file, so nothing set aside earlier is ever lost.
    if (::link(path_.c_str(), target.c_str()) == 0) {
      ::unlink(path_.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    // Some file systems have no hard links: fall back on a rename to a name that is still free.
    std::error_code error;
    if (std::filesystem::exists(target, error)) continue;
    if (::rename(path_.c_str(), target.c_str()) == 0) return target;
    break;
  }
  return std::nullopt;
}

}  // namespace brodek
