#pragma once
// One linked GLSL program and the locations of its uniforms. Needs a current GL context.
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    // Compile or link errors are logged with the program's name; the program then draws nothing.
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program != 0; }
    void Use() const;

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);
    // An array uniform ("uJoints"), `count` matrices from its first element.
    void Set(const char* uniform, const glm::mat4* values, int count);

private:
    int Location(const char* uniform);

    unsigned program = 0;
    std::unordered_map<std::string, int> locations;
};

}  // namespace engine
