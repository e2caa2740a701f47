#include "engine/data/TextFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& whyNot) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        whyNot = std::filesystem::exists(file, error) ? "not a regular file" : "no such file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    if (!in || !(contents << in.rdbuf())) {
        // An empty file reads as nothing, which is still a file that was read.
        if (in && std::filesystem::file_size(file, error) == 0) {
            text.clear();
            return true;
        }
        whyNot = "cannot be read";
        return false;
    }
    text = std::move(contents).str();
    return true;
}

}  // namespace engine
