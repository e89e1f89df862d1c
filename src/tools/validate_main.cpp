// quillfen-validate DIR: checks the tables of DIR/Config and prints one line
// per problem ("file:line:column: message"); exits 1 when any is found, 2 on
// wrong use.
#include <filesystem>
#include <iostream>

#include "tools/DataValidator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillfen-validate DIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    if (!std::filesystem::is_directory(dir / "Config")) {
        std::cerr << "quillfen-validate: " << (dir / "Config").string() << " is not a folder\n";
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
