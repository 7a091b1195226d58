#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Wavebreak::Backend {

using Value = std::variant<std::int64_t, std::string>;

/// One result row. Asking for a column as the wrong type throws.
struct Row {
    std::vector<Value> columns;

    std::int64_t Number(std::size_t index) const { return std::get<std::int64_t>(columns.at(index)); }
    const std::string& Text(std::size_t index) const { return std::get<std::string>(columns.at(index)); }
};

/// The server's SQLite file, created with its tables when missing. Not thread-safe.
/// Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` bound to its placeholders and gives its first row, if it has one.
    std::optional<Row> Run(const std::string& sql, std::initializer_list<Value> values = {});

    /// Runs `work` so that either all of its changes are on disk afterwards or, when it throws, none.
    template <class Work>
    auto Transaction(Work&& work) {
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void RollBack() noexcept;
    void Expect(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Wavebreak::Backend
