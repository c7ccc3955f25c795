#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vt {

// Moves a file that could not be read out of the way, keeping it for inspection: it is renamed
// to "<name>.broken-<UTC time>" (with "-2", "-3", ... when that name is taken), never deleted.
// Companion files named "<name><suffix>" (a database journal, say) move with it under the new
// name. Returns the new path; throws std::filesystem::filesystem_error when the rename fails.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes = {},
                                std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace vt
