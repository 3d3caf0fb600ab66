// The seven opponent atlases: each fighter's frames with the projectile or crowd of its stage.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake::opponents {

// Bakes the named atlases (all seven when `only` is empty) into root/assets/atlases, and their contact sheets into
// root/docs/sheets. Throws on an unknown atlas name.
void bakeOpponents(const std::filesystem::path& root, const std::vector<std::string>& only);

}  // namespace bake::opponents
