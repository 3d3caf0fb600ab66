#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::span<const unsigned char>;

// Read-only access to the packaged files, by their path below assets/ ("atlases/Game.json").
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual std::optional<Bytes> bytes(std::string_view path) const = 0;
  // Every packaged path that begins with the prefix, sorted.
  virtual std::vector<std::string> list(std::string_view prefix = {}) const = 0;

  bool has(std::string_view path) const { return bytes(path).has_value(); }
  std::string_view text(std::string_view path) const {
    auto b = bytes(path);
    return b ? std::string_view(reinterpret_cast<const char*>(b->data()), b->size()) : std::string_view();
  }
};

struct EmbeddedFile {
  std::string_view path;
  Bytes data;
};

// Files compiled into the executable. The table itself comes from the generated brodek_assets library, which
// every executable links; the engine only declares it.
std::span<const EmbeddedFile> embeddedFiles();

class EmbeddedAssets final : public AssetSource {
 public:
  explicit EmbeddedAssets(std::span<const EmbeddedFile> files);
  std::optional<Bytes> bytes(std::string_view path) const override;
  std::vector<std::string> list(std::string_view prefix = {}) const override;

 private:
  std::vector<EmbeddedFile> files_;  // sorted by path
};

}  // namespace engine
