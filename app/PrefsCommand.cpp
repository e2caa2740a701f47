#include "app/ArgumentChecks.h"
#include "app/Commands.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/DataDirLock.h"
#include "engine/data/PrefDump.h"
#include "engine/data/PrefStore.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace app {
namespace {

struct PrefsArgs {
    std::optional<std::string> dataDir;
    std::string key;
    std::string kind;
    std::string value;
};

// The store, with its data dir locked against a game running on it while it is open.
struct LockedStore {
    std::unique_ptr<engine::DataDirLock> lock;  // first: released after the store is closed
    std::unique_ptr<engine::PrefStore> store;

    explicit operator bool() const { return store != nullptr; }
    engine::PrefStore* operator->() const { return store.get(); }
    engine::PrefStore& operator*() const { return *store; }
};

LockedStore OpenStore(const PrefsArgs& args) {
    const std::filesystem::path dir = engine::ResolveDataDir(args.dataDir);
    if (!engine::EnsurePrivateDir(dir)) return {};
    LockedStore opened{engine::DataDirLock::Acquire(dir), nullptr};
    if (opened.lock) opened.store = engine::PrefStore::Open(dir / "prefs.sqlite3");
    return opened;
}

// A change the store did not keep on disk is a failed command, whatever the store did instead.
int Saved(engine::PrefStore& store) {
    if (store.Save()) return 0;
    engine::Log::Error("The change did not reach the preference store on disk");
    return 1;
}

int Dump(const PrefsArgs& args) {
    auto store = OpenStore(args);
    if (!store) return 1;
    for (const std::string& line : engine::PrefDumpLines(*store)) fmt::print("{}\n", line);
    return 0;
}

int Get(const PrefsArgs& args) {
    auto store = OpenStore(args);
    if (!store) return 1;
    std::optional<engine::PrefKind> kind = store->Kind(args.key);
    if (!kind) return 1;
    fmt::print("{}\n", engine::PrefKindAndValue(*store, args.key, *kind));
    return 0;
}

int Set(const PrefsArgs& args) {
    // Checked before the store is opened, so a typo changes nothing; a bad value is a bad argument.
    std::int32_t intValue = 0;
    float floatValue = 0;
    if (args.kind == "int" && !ParseWhole(args.value, intValue)) {
        engine::Log::Error("'{}' is not a 32-bit int", args.value);
        return 2;
    }
    if (args.kind == "float" && (!ParseWhole(args.value, floatValue) || !std::isfinite(floatValue))) {
        engine::Log::Error("'{}' is not a finite float", args.value);
        return 2;
    }
    auto store = OpenStore(args);
    if (!store) return 1;
    if (args.kind == "int") store->SetInt(args.key, intValue);
    else if (args.kind == "float") store->SetFloat(args.key, floatValue);
    else store->SetString(args.key, args.value);
    return Saved(*store);
}

int Delete(const PrefsArgs& args) {
    auto store = OpenStore(args);
    if (!store) return 1;
    store->DeleteKey(args.key);
    return Saved(*store);
}

int Clear(const PrefsArgs& args) {
    auto store = OpenStore(args);
    if (!store) return 1;
    store->DeleteAll();
    return Saved(*store);
}

}  // namespace

void AddPrefsCommand(CLI::App& cli, int& exitCode) {
    auto args = std::make_shared<PrefsArgs>();
    CLI::App* prefs = cli.add_subcommand("prefs", "Read and change the preference store");
    prefs->add_option("--data-dir", args->dataDir, "Folder of the preference store")->check(NotEmpty());
    prefs->require_subcommand(1);
    auto command = [&](const char* name, const char* description, int (*run)(const PrefsArgs&)) {
        CLI::App* sub = prefs->add_subcommand(name, description)->fallthrough();
        sub->callback([args, run, &exitCode] { exitCode = run(*args); });
        return sub;
    };
    command("dump", "Every key, sorted: KEY<TAB>kind<TAB>VALUE", Dump);
    command("get", "One key: kind<TAB>VALUE; exit status 1 when absent", Get)->add_option("key", args->key)->required();
    CLI::App* set = command("set", "Set a key", Set);
    set->add_option("key", args->key)->required()->check(NotEmpty());
    set->add_option("kind", args->kind)->required()->check(CLI::IsMember({"int", "float", "string"}));
    // Numbers may be negative as they are; a string that starts with "-" follows "--"
    // after the options: prefs --data-dir DIR set KEY string -- -text
    set->add_option("value", args->value)->required();
    command("delete", "Delete a key", Delete)->add_option("key", args->key)->required();
    command("clear", "Delete every key", Clear);
}

}  // namespace app
