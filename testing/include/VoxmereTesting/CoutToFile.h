#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

namespace VoxmereTesting {

// Sends what is written to std::cout into a file while it lives, for runs that print more than is worth keeping
// in memory. As the editor's own standard output does, a line end does not push each line out: the file is
// written in bulk, so that a benchmark times the editor's work rather than a system call for every line.
class CoutToFile {
public:
    explicit CoutToFile(const std::filesystem::path& path)
        : file(path)
        , bulk(*file.rdbuf())
        , original(std::cout.rdbuf(&bulk))
    {
    }
    ~CoutToFile()
    {
        std::cout.rdbuf(original);
        file.flush();
    }
    CoutToFile(const CoutToFile&) = delete;
    CoutToFile& operator=(const CoutToFile&) = delete;

private:
    // Passes the characters on and leaves flushing to the file's own buffer.
    class Bulk : public std::streambuf {
    public:
        explicit Bulk(std::streambuf& target)
            : target(target)
        {
        }

    protected:
        int_type overflow(int_type character) override
        {
            return traits_type::eq_int_type(character, traits_type::eof())
                       ? traits_type::not_eof(character)
                       : target.sputc(traits_type::to_char_type(character));
        }
        std::streamsize xsputn(const char* characters, std::streamsize count) override
        {
            return target.sputn(characters, count);
        }
        int sync() override { return 0; }

    private:
        std::streambuf& target;
    };

    std::ofstream file;
    Bulk bulk;
    std::streambuf* original;
};

} // namespace VoxmereTesting
