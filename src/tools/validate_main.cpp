// quillfen-validate DIR: checks the tables of DIR/Config and prints one line
// per problem ("file:line:column: message"); exits 1 when any is found, 2 on
// wrong use.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tools/DataValidator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillfen-validate DIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    const std::filesystem::path config = dir / "Config";
    // The folder comes from outside: every look at it says why it failed, never throws.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(config, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        std::cerr << "quillfen-validate: cannot reach " << config.string() << ": " << ec.message() << '\n';
        return 2;
    }
    if (!std::filesystem::is_directory(status)) {
        std::cerr << "quillfen-validate: " << config.string() << " is not a folder\n";
        return 2;
    }
    // A folder that cannot be listed would make every table "missing"; it is one problem, named as it is.
    std::filesystem::directory_iterator listing(config, ec);
    if (ec) {
        std::cerr << "quillfen-validate: cannot read the folder " << config.string() << ": " << ec.message() << '\n';
        return 2;
    }
    const auto problems = quillfen::DataValidator(dir).Run();
    for (const quillfen::DataProblem& problem : problems) {
        std::cout << problem.ToString() << '\n';
    }
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) found\n";
        return 1;
    }
    return 0;
}
