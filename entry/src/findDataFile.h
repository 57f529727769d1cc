#pragma once

#include <filesystem>
#include <string>

// Where the program finds a data file that ships with it, by name: in the working directory when it is there
// (so a folder can bring its own), else in ../share/voxmere beside the program's folder (an installed or
// moved tree), else beside the program (a build tree). When none has it, the name itself, so that what fails
// names the file as it was asked for.
std::string findDataFile(const std::string& name, const std::filesystem::path& program);

// The running program's own file, through /proc/self/exe; empty when that cannot be read.
std::filesystem::path runningProgram();
