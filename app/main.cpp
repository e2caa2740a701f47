// `curbside`: the game and its tools. See DESIGN.md, "The `curbside` command".
#include "app/Commands.h"
#include "app/GameVersion.h"

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <string_view>
#include <vector>

namespace {

constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Curbside"};
    cli.require_subcommand(0, 1);
    cli.set_version_flag("--version", fmt::format("curbside {}", app::kGameVersion));
    cli.footer(
        "Without a command, curbside plays. The game keeps its state and its log (curbside.log) in the data\n"
        "dir: --data-dir, else $CURBSIDE_DATA_DIR, else $XDG_DATA_HOME/curbside (~/.local/share/curbside).\n"
        "Its assets are --assets, else $CURBSIDE_ASSETS_DIR, else share/curbside beside the executable's folder.\n"
        "Run `curbside COMMAND --help` for a command's options.");
    int exitCode = 0;
    app::AddPlayCommand(cli, exitCode);
    app::AddPrefsCommand(cli, exitCode);
    app::AddValidateCommand(cli, exitCode);
    app::AddShotCommand(cli, exitCode);
    app::AddBenchFramesCommand(cli, exitCode);
    app::AddAutoplayCommand(cli, exitCode);
    app::AddBenchStartupCommand(cli, exitCode);
    app::AddRemoteConfigCommand(cli, exitCode);
    app::AddReplayCommand(cli, exitCode);

    // `curbside --headless ...` plays: with no command named, the arguments are play's.
    std::vector<char*> args(argv, argv + argc);
    static char play[] = "play";
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 1 || (first.starts_with('-') && first != "-h" && first != "--help" && first != "--version")) args.insert(args.begin() + 1, play);

    try {
        cli.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& error) {
        // Asking for help is no error; anything else is a bad argument: one line and status 2.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(error);
        fmt::print(stderr, "curbside: {}\n", error.what());
        return kBadArguments;
    }
#ifdef __EMSCRIPTEN__
    // After a frame loop the browser resumed, a plain return would go unnoticed: end the run so
    // the page learns its exit status.
    emscripten_force_exit(exitCode);
#endif
    return exitCode;
}
