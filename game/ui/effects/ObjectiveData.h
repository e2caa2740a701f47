#pragma once
// The objective sentences of the shop mode, indexed by objective number.
#include "engine/data/DataAsset.h"

#include <string>
#include <vector>

namespace game {

class ObjectiveData final : public engine::DataAsset {
public:
    std::vector<std::string> objectiveTexts;  // string table keys
};

}  // namespace game
