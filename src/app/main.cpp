/*
 * Reads the command line into LaunchOptions and hands them to runGame, whose result is the exit
 * code; an exception on the way is printed and gives 1.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

namespace {

int run(int argc, char** argv) {
    CLI::App cli{"Letterwing, a word-puzzle game"};
    cli.set_version_flag("--version", "letterwing " LETTERWING_VERSION);
    letterwing::LaunchOptions options;
    options.commandLine.assign(argv, argv + argc);
    std::string size;
    cli.add_option("--data-dir", options.dataDir, "Folder for the profile and preferences");
    cli.add_option("--cloud-dir", options.cloudDir, "Folder shared by local cloud services");
    cli.add_option("--size", size, "Window size as WxH")->check([](const std::string& text) {
        return letterwing::parseWindowSize(text) ? std::string{} : std::string{"expected WxH"};
    });
    cli.add_flag("--dev-tools", options.devTools, "Place the developer tools in the scene");
    // The macro returns from run itself on --help, --version or a bad option, so no game starts
    // then.
    CLI11_PARSE(cli, argc, argv);
    // The check on --size has already accepted this text, so a size comes back here; without
    // --size the option stays unset.
    if (!size.empty()) options.size = letterwing::parseWindowSize(size);
    letterwing::logToStandardError();
    return letterwing::runGame(options);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "letterwing: %s\n", e.what());
        return 1;
    }
}
