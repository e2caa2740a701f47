/*
 * Runs one message at a time as a routine that adds characters to the label. ShowText is static
 * and finds the handler through Game_Controller, Type stops a running message and starts the new
 * one, and TypeText does the timed work. The routine id in typing links the two: set while a
 * message runs, empty once it has ended.
 */
#include "game/ui/effects/TextHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"

namespace game {

namespace {
// The panel around the label: the previous message switched it off.
engine::SceneObject* PanelOf(const engine::Component& handler) {
    // A handler at the scene root has no parent, so callers must expect null.
    engine::Transform* parent = handler.transform().parent();
    return parent ? &parent->object() : nullptr;
}
}  // namespace

void TextHandler::OnCreate() {
    engine::Ref<TextHandler>& instance = Game_Controller::Instance().textHandler;
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    textMesh = GetComponent<engine::TextLabel>();
    if (!textMesh) {
        engine::Log::Warning("TextHandler on '{}' has no TextLabel to type on", object().name);
        return;
    }
    textMesh->SetEnabled(false);
}

void TextHandler::ShowText(std::string message) {
    TextHandler* instance = Game_Controller::Instance().textHandler.get();
    if (!instance) {
        engine::Log::Warning("TextHandler: no handler in the scene to show \"{}\"", message);
        return;
    }
    instance->Type(std::move(message));
}

void TextHandler::Type(std::string message) {
    if (!textMesh) return;
    if (typing) {
        StopRoutine(*typing);
        textMesh->SetEnabled(false);
    }
    if (engine::SceneObject* panel = PanelOf(*this)) panel->SetActive(true);
    textMesh->SetEnabled(true);
    typing = StartRoutine(TypeText(std::move(message)));
}

engine::Routine TextHandler::TypeText(std::string message) {
    // The message is a by-value parameter, so the routine keeps its own copy across the waits. At
    // 0.1 s per character, 20 characters take about 2 s, plus the 3 s hold.
    textMesh->text.clear();
    int onLine = 0;
    for (char c : message) {
        if (!textMesh) co_return;
        textMesh->text += c;
        ++onLine;
        // With a limit of 30, a space as character 34 breaks there and stays at the line's end.
        if (onLine >= maxCharactersPerLine && c == ' ') {
            textMesh->text += '\n';
            onLine = 0;
        }
        co_await engine::Wait(displaySpeed);
    }
    co_await engine::Wait(3.0f);
    // Cleared first, so a later Type does not stop a routine that is already over.
    typing.reset();
    if (engine::SceneObject* panel = PanelOf(*this)) panel->SetActive(false);
    if (textMesh) textMesh->SetEnabled(false);
}

void TextHandler::Reflect() {
    engine::Reflect<TextHandler>("TextHandler")
        .Field("displaySpeed", &TextHandler::displaySpeed)
        .Field("maxCharactersPerLine", &TextHandler::maxCharactersPerLine);
}

}  // namespace game
