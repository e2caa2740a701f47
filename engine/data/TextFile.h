#pragma once
// Reading a whole text file, with a reason instead of an exception when it cannot be read.
#include <filesystem>
#include <string>

namespace engine {

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& whyNot);

}  // namespace engine
