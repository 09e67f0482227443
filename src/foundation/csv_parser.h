/*
 * Loads records from a header line plus data lines, or from name-value lines, and writes both
 * forms. Loading runs from stream to text to lines to cells, and SetField then matches each cell's
 * column name against T::fields() and converts the cell. Saving walks the same field table through
 * eachField, so header and cells come out in one order. The templates live here because they
 * depend on the record type, while the text work is in plain functions. The load functions build
 * their records aside and hand them over only on success.
 */
#pragma once

#include "platform/record.h"

#include <fstream>
#include <iosfwd>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Comma-separated text to records and back. Columns meet a record's fields by name, letter case
// ignored, through the record's own field table.
class CsvParser {
public:
    static constexpr char quotedChars[] = {',', ';'};

    // Header line, then one record a line. Nothing (and a logged error) when the text has no line at
    // all or a cell does not convert to its field's type.
    template <platform::Record T>
    static std::optional<std::vector<T>> LoadObjects(std::istream& rdr, bool strict) {
        std::string text{std::istreambuf_iterator<char>(rdr), {}};
        return LoadObjectsFromText<T>(text, strict);
    }
    template <platform::Record T>
    static std::optional<std::vector<T>> LoadObjects(const std::string& filename, bool strict) {
        // Binary mode keeps the file's bytes as they are; Lines copes with either line ending.
        std::ifstream file(filename, std::ios::binary);
        if (!file) return failed<std::vector<T>>("cannot open " + filename);
        return LoadObjects<T>(file, strict);
    }
    template <platform::Record T>
    static std::optional<std::vector<T>> LoadObjectsFromText(std::string_view text, bool strict);

    // Name-value lines fill one record; false when a value does not convert.
    template <platform::Record T> static bool LoadObject(std::istream& rdr, T& destObject);
    template <platform::Record T> static bool LoadObject(const std::string& filename, T& destObject) {
        std::ifstream file(filename, std::ios::binary);
        return file && LoadObject(file, destObject);
    }

    template <platform::Record T> static void SaveObjects(const std::vector<T>& objs, std::ostream& w) {
        WriteHeader<T>(w);
        for (std::size_t i = 0; i < objs.size(); ++i) {
            // Breaks go between records, none after the last, because SaveObjectsWithoutHeader
            // starts each of its lines with one.
            if (i) w << '\n';
            w << WriteObjectToLine(objs[i]);
        }
    }
    template <platform::Record T>
    static bool SaveObjects(const std::vector<T>& objs, const std::string& filename,
                            std::ios::openmode mode) {
        std::ofstream file(filename, mode | std::ios::out);
        SaveObjects(objs, file);
        // A failed open puts the stream in its fail state, so the writes do nothing and this gives
        // false.
        return static_cast<bool>(file);
    }
    template <platform::Record T>
    static bool SaveObjectsWithoutHeader(const std::vector<T>& objs, const std::string& filename) {
        // Appends below what the file already holds; after a file with only a header this leaves a
        // blank line, which loading skips.
        std::ofstream file(filename, std::ios::app);
        for (const auto& obj : objs)
            file << '\n' << WriteObjectToLine(obj);
        return static_cast<bool>(file);
    }
    // Writes one name,value line per field, the form LoadObject reads.
    template <platform::Record T> static void SaveObject(const T& obj, std::ostream& w) {
        bool first = true;
        eachField<T>([&](const auto& f) {
            if (!first) w << '\n';
            first = false;
            w << f.name << ',' << cell(toText(obj.*(f.member)));
        });
    }
    template <platform::Record T>
    static bool SaveObject(const T& obj, const std::string& filename, std::ios::openmode mode) {
        std::ofstream file(filename, mode | std::ios::out);
        SaveObject(obj, file);
        return static_cast<bool>(file);
    }

    // The cells of one line, quoting kept as written: "" inside a quoted cell stays two quotes.
    static std::vector<std::string> EnumerateCsvLine(std::string_view line);
    // Column names with their numbers, in order of first appearance; "#" columns are skipped.
    static std::vector<std::pair<std::string, int>> ParseHeader(std::string_view line);
    static std::vector<std::string_view> Lines(std::string_view text);

private:
    template <class T, class F> static void eachField(F&& visit) {
        // std::apply unpacks the tuple and the comma fold visits the fields in tuple order; their
        // types can differ, so the visitors take auto.
        std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::fields());
    }
    // Sets the field named `name` (case ignored); nothing when the record has none. False when the
    // text does not convert.
    template <class T>
    static bool SetField(T& record, std::string_view fieldName, const std::string& text, bool& set) {
        bool ok = true;
        eachField<T>([&](const auto& f) {
            if (!ok || !sameName(f.name, fieldName)) return;
            ok = ParseString(text, record.*(f.member));
            // Only ever raised: the flag is shared by all cells of a line, and one filled field is
            // enough to keep the record.
            set = set || ok;
        });
        return ok;
    }
    template <class T> static void WriteHeader(std::ostream& w) {
        bool first = true;
        eachField<T>([&](const auto& f) {
            if (!first) w << ',';
            first = false;
            w << f.name;
        });
        w << '\n';
    }
    template <class T> static std::string WriteObjectToLine(const T& obj) {
        std::string line;
        bool first = true;
        eachField<T>([&](const auto& f) {
            if (!first) line += ',';
            first = false;
            line += cell(toText(obj.*(f.member)));
        });
        return line;
    }

    static bool sameName(std::string_view a, std::string_view b);
    static std::string cell(std::string text);
    // Any text converts, so even an empty cell counts as filled here, while in a number or bool
    // column it fails the load.
    static bool ParseString(const std::string& text, std::string& out) {
        out = text;
        return true;
    }
    static bool ParseString(const std::string& text, int& out);
    static bool ParseString(const std::string& text, long long& out);
    static bool ParseString(const std::string& text, float& out);
    static bool ParseString(const std::string& text, double& out);
    static bool ParseString(const std::string& text, bool& out);
    static std::string toText(const std::string& v) { return v; }
    static std::string toText(int v) { return std::to_string(v); }
    static std::string toText(long long v) { return std::to_string(v); }
    static std::string toText(float v) { return platform::formatNumber(v); }
    static std::string toText(double v) { return platform::formatNumber(v); }
    // Reads back through the bool ParseString, which ignores letter case.
    static std::string toText(bool v) { return v ? "True" : "False"; }
    static std::string RemoveSpaces(std::string_view text);
    // One record from one line under the header. Nothing when a cell does not convert; `set` tells
    // whether any field was filled.
    template <class T>
    static std::optional<T> ParseLineToObject(std::string_view line,
                                              const std::vector<std::pair<std::string, int>>& header,
                                              bool strict, bool& set);
    static void warn(std::string_view format, std::string_view line);
    template <class R> static std::optional<R> failed(const std::string& why) {
        logError(why);
        return std::nullopt;
    }
    static void logError(const std::string& why);
};

template <platform::Record T>
std::optional<std::vector<T>> CsvParser::LoadObjectsFromText(std::string_view text, bool strict) {
    auto lines = Lines(text);
    if (lines.empty()) return failed<std::vector<T>>("CsvUtil: no header line");
    auto header = ParseHeader(lines.front());
    std::vector<T> records;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        bool set = false;
        auto record = ParseLineToObject<T>(lines[l], header, strict, set);
        // One bad cell gives up the whole load, earlier records included; the error has been
        // logged already.
        if (!record) return std::nullopt;
        // Drops lines that filled no field, such as blank ones.
        if (set) records.push_back(std::move(*record));
    }
    return records;
}

template <class T>
std::optional<T> CsvParser::ParseLineToObject(std::string_view line,
                                              const std::vector<std::pair<std::string, int>>& header,
                                              bool strict, bool& set) {
    auto cells = EnumerateCsvLine(line);
    // Value-initialized, so fields without a column keep the record's own defaults.
    T record{};
    // Driven by the header: extra cells on the line are ignored.
    for (const auto& [name, column] : header) {
        const auto at = static_cast<std::size_t>(column);
        // A short line is not an error. With the header "id,name,hp", the line "7,sword" has two
        // cells, so hp at column 2 keeps its default; strict adds one warning for each missing
        // column but still accepts the record.
        if (at < cells.size()) {
            if (!SetField(record, name, cells[at], set))
                return failed<T>("CsvUtil: cannot convert '" + cells[at] + "' for " + name);
        } else if (strict) {
            warn("CsvUtil: error parsing line '{}': not enough fields", line);
        }
    }
    return record;
}

template <platform::Record T> bool CsvParser::LoadObject(std::istream& rdr, T& destObject) {
    std::string text{std::istreambuf_iterator<char>(rdr), {}};
    // Works on a copy: a failed conversion leaves destObject untouched, and fields without a line
    // keep their present values.
    T record = destObject;
    for (auto line : Lines(text)) {
        // Lines that start with # are passed over without the warning below.
        if (!line.empty() && line.front() == '#') continue;
        auto cells = EnumerateCsvLine(line);
        if (cells.size() < 2) {
            warn("CsvUtil: ignoring line '{}': not enough fields", line);
            continue;
        }
        bool set = false;
        // An unknown name counts as success and changes nothing; only a value that does not
        // convert stops the load. Spaces in the name are removed, so "max hp" meets a field named
        // maxhp.
        if (!SetField(record, RemoveSpaces(cells[0]), cells[1], set)) return false;
    }
    destObject = std::move(record);
    return true;
}
