/*
 * Registers the types before any asset is checked, runs the validator over one assets folder,
 * prints its counts on a single line and exits with 1 if there was any error.
 */
#include "app/Commands.h"

#include "engine/data/Validator.h"

#include <fmt/format.h>

#include <memory>

namespace app {

void AddValidateCommand(CLI::App& cli, int& exitCode) {
    auto assets = std::make_shared<std::string>();
    CLI::App* validate = cli.add_subcommand("validate", "Check every scene, template and data asset");
    validate->add_option("--assets", *assets, "Assets folder to check (default: the game's)");
    validate->callback([assets, &exitCode] {
        RegisterTypes();
        // A missing or empty --assets is passed on as no choice, which leaves the folder to
        // ResolveAssetsDir.
        const std::filesystem::path dir = ResolveAssetsDir(assets->empty() ? std::nullopt : std::optional(*assets));
        const engine::Validator::Summary summary = engine::Validator::Run(dir);
        fmt::print("validate {}: {} scenes, {} templates, {} data assets, {} errors\n", dir.string(), summary.scenes,
                   summary.templates, summary.dataAssets, summary.errors);
        exitCode = summary.errors == 0 ? 0 : 1;
    });
}

}  // namespace app
