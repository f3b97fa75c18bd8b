// The record of the team files the generator wrote, so that a file the
// player has edited in the game since then is never overwritten.
//
// The record (data/.generated) holds one line per file: the FNV-1a hash of
// the bytes last written there, in 16 hex digits, a blank and the file's
// name. A file whose current bytes hash to its recorded value is the
// generator's own and is refreshed; a file that differs is the player's and
// is kept; a missing file is written. Files and record are replaced through
// a temporary file and a rename, so a failure never leaves half a file.
//
// Header-only so that the tests can drive it on a folder of their own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/teams_random.h"

namespace datagen {

class GeneratedFiles {
public:
    enum class Outcome { written, unchanged, kept_edit };

    explicit GeneratedFiles(std::filesystem::path record) : record_(std::move(record))
    {
        std::ifstream in(record_, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const size_t blank = line.find(' ');
            if (blank != hash_digits || blank + 1 >= line.size())
                continue;  // not a line this class wrote
            try {
                hashes_[line.substr(blank + 1)] = std::stoull(line.substr(0, blank), nullptr, 16);
            } catch (const std::exception&) {
                continue;
            }
        }
    }

    // Writes `bytes` as `file` (in the record's folder) unless the player
    // has changed the file since the generator last wrote it.
    Outcome write(const std::string& file, const std::vector<uint8_t>& bytes)
    {
        const std::filesystem::path target = record_.parent_path() / file;
        const uint64_t fresh = hash_bytes(bytes);
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) {
            const uint64_t current = hash_bytes(read_all(target));
            if (current == fresh) {
                remember(file, fresh);
                return Outcome::unchanged;
            }
            const auto known = hashes_.find(file);
            if (known == hashes_.end() || known->second != current)
                return Outcome::kept_edit;
        }
        replace(target, bytes);
        remember(file, fresh);
        return Outcome::written;
    }

    static uint64_t hash_bytes(const std::vector<uint8_t>& bytes)
    {
        return hash_text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    static std::vector<uint8_t> read_all(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + file.string());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Writes through a temporary file in the same folder and a rename.
    static void replace(const std::filesystem::path& target, const std::vector<uint8_t>& bytes)
    {
        std::filesystem::create_directories(target.parent_path());
        const std::filesystem::path temp = target.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            out.close();
            if (!out) {
                std::error_code ignored;
                std::filesystem::remove(temp, ignored);
                throw std::runtime_error("cannot write " + target.string());
            }
        }
        std::filesystem::rename(temp, target);
    }

private:
    static constexpr size_t hash_digits = 16;

    void remember(const std::string& file, uint64_t hash)
    {
        const auto known = hashes_.find(file);
        if (known != hashes_.end() && known->second == hash)
            return;
        hashes_[file] = hash;
        std::string text;
        for (const auto& [name, h] : hashes_) {
            char digits[hash_digits + 1];
            std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(h));
            text += std::string(digits) + " " + name + "\n";
        }
        replace(record_, std::vector<uint8_t>(text.begin(), text.end()));
    }

    std::filesystem::path record_;
    std::map<std::string, uint64_t> hashes_;
};

}  // namespace datagen
