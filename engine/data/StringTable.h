#pragma once
// Player-facing text by key (a service: one table is current). English is built into the game, so
// it is there before any asset loads, in every command and in every test; another locale is a
// flat key -> text file, assets/config/strings/<locale>.json, and a key it lacks shows its English.
// "pseudo" is English made accented and 40 % longer, in brackets, so text that overflows its box
// or is cut shows at a glance. Log lines are never looked up here.
#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class StringTable : public Service<StringTable> {
public:
    static constexpr const char* kEnglish = "en";
    static constexpr const char* kPseudo = "pseudo";

    static std::unique_ptr<StringTable> MakeFallback() { return English(); }
    static std::unique_ptr<StringTable> English();
    // English with `extra` texts added or replacing its own (a test's data, a mod).
    static std::unique_ptr<StringTable> EnglishWith(std::map<std::string, std::string, std::less<>> extra);
    // The table of `locale`: built in for "en" and "pseudo", else read from
    // `assetsDir`/config/strings/<locale>.json. A missing or broken file gets a warning and English.
    static std::unique_ptr<StringTable> ForLocale(std::string_view locale, const std::filesystem::path& assetsDir);
    // English as the pseudo-locale shows it; format fields ("{0}", "{:02}") stay as they are.
    static std::string Pseudo(std::string_view english);

    const std::string& locale() const { return name; }
    bool Has(std::string_view key) const { return texts.find(key) != texts.end(); }
    // The text of `key`; an unknown key gets one warning and shows itself, so the gap is visible.
    const std::string& Get(std::string_view key) const;

    // The text of `key` with its fields filled; a translation that is not a valid format falls
    // back to the English one, with a warning.
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatStored(key, store);
    }

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    StringTable(std::string locale, Texts localeTexts) : name(std::move(locale)), texts(std::move(localeTexts)) {}
    std::string FormatStored(std::string_view key,
                             const fmt::dynamic_format_arg_store<fmt::format_context>& args) const;

    std::string name;
    Texts texts;
    mutable std::set<std::string, std::less<>> reportedMissing;
};

// The current table's text for `key`.
inline const std::string& Text(std::string_view key) { return StringTable::Current().Get(key); }

template <typename... Args>
std::string FormatText(std::string_view key, const Args&... args) {
    return StringTable::Current().Format(key, args...);
}

}  // namespace engine
