/*
 * Publishes the ease names to reflection, each stored with its index in kEaseNames as its value.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/data/Reflection.h"
#include "engine/tween/Ease.h"

namespace engine {

void RegisterTweenTypes() {
    EnumInfo info;
    info.name = "Ease";
    // The index stands in for the enumerator, so kEaseNames must follow the order of Ease.
    for (size_t i = 0; i < kEaseNames.size(); ++i) info.values.emplace_back(std::string(kEaseNames[i]), static_cast<std::int64_t>(i));
    Reflection::DeclareEnum(typeid(Ease), std::move(info));
}

}  // namespace engine
