// Reads the written level folders and dictionary back as the game would and holds them to the content
// rules. It shares nothing with the generator, so a fault in one is not hidden by the same fault in the
// other.
#include "rules.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

int runCheck(int argc, char** argv) {
    check::Inputs inputs;
    CLI::App app{"Checks the levels and the dictionary"};
    app.add_option("--data", inputs.data, "data folder")->required();
    app.add_option("--word-lists", inputs.wordLists, "folder of the word lists")->required();
    app.add_option("--plan", inputs.plan, "chapter plan CSV")->required();
    app.add_option("--blocked", inputs.blocked, "words never allowed as answers")->required();
    CLI11_PARSE(app, argc, argv);
    check::Report report;
    try {
        check::run(inputs, report);
    } catch (const std::exception& error) {
        report.fail(std::string("stopped: ") + error.what());
    }
    return report.finish(std::cout) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runCheck(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "content_levels_check: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "content_levels_check: stopped by an unknown error\n";
    }
    return 1;
}
