// `curbside remote-config check FILE`: is a remote configuration document one the game can use?
#include "app/Commands.h"

#include "engine/data/TextFile.h"
#include "game/ads/RemoteConfigCheck.h"

#include <fmt/format.h>

#include <memory>

namespace app {
namespace {

// Tells a file that could not be read from a document that was read and has problems, which gives
// 1.
constexpr int kBadArguments = 2;

int Check(const std::string& file) {
    std::string text;
    std::string whyNot;
    if (!engine::ReadTextFile(file, text, whyNot)) {
        fmt::print(stderr, "remote-config check: {}\n", whyNot);
        return kBadArguments;
    }
    const std::vector<std::string> problems = game::CheckRemoteConfig(text);
    for (const std::string& problem : problems) fmt::print("{}: {}\n", file, problem);
    // Problems go to standard output, one line each, while a failed read goes to stderr.
    if (!problems.empty()) return 1;
    fmt::print("{}: a complete remote configuration\n", file);
    return 0;
}

}  // namespace

void AddRemoteConfigCommand(CLI::App& cli, int& exitCode) {
    auto file = std::make_shared<std::string>();
    CLI::App* remote = cli.add_subcommand("remote-config", "Work with remote configuration documents");
    remote->require_subcommand(1);
    CLI::App* check = remote->add_subcommand(
        "check", "Report unknown keys, wrong types and missing keys; exit status 1 when there is any");
    check->add_option("file", *file, "The JSON document")->required();
    // The callback runs after this function has returned, so it holds a share of the string the
    // option writes into; exitCode is held by reference and must outlive the parse.
    check->callback([file, &exitCode] { exitCode = Check(*file); });
}

}  // namespace app
