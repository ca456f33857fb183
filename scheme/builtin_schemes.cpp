/*
 * Builds the eight built-in colour scheme texts from one table with a column per scheme, and
 * returns them by position or by name. BuiltinTable splits kSchemeTable into rows of trimmed
 * cells. It reads the first three rows as name, model and CRC, then writes each later row's cell
 * into the data line chosen by that row's label, after six header lines. The table is built once,
 * on the first call to BuiltinSchemes, and kept in a function-local static that FindBuiltinScheme
 * searches too. Names and models are views into kSchemeTable itself, so they stay valid for the
 * whole program.
 */
#include "builtin_schemes.h"

#include "scheme_entry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One column per scheme, in menu order: its name, handset model and CRC header value,
// then the three numbers of each entry exactly as the scheme writes them.
constexpr std::string_view kSchemeTable = R"(
name  | tin         | lead        | copper      | classic     | bronze      | RODazaz     | RUvozO      | multifund
model | M55         | M55         | M55         | M55         | M55         | S55         | S55         | S55
CRC   | 2744047680  | 156017051   | 2561553131  | 2287313253  | 2505721460  | 156017051   | 156017051   | 156017051
0     | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 128     | 255 0 0     | 255 255 255
1     | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 85  | 255 255 255 | 0 0 0
2     | 000 000 000 | 048 048 048 | 096 000 000 | 000 000 000 | 096 064 000 | 255 255 255 | 0 0 0       | 0 0 0
3     | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 0 0 192     | 36 145 255  | 109 109 255
4     | 000 000 000 | 048 048 048 | 096 000 000 | 048 048 048 | 096 064 000 | 255 255 255 | 0 0 0       | 0 0 0
5     | 000 000 000 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 255 | 36 0 0      | 255 255 255
6     | 192 192 192 | 000 032 016 | 240 096 000 | 000 032 016 | 144 112 080 | 0 0 192     | 36 182 255  | 87 0 236
7     | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 64 64 64    | 64 64 64    | 255 0 0
8     | 224 224 192 | 224 224 192 | 224 224 192 | 224 224 192 | 224 224 192 | 224 224 192 | 36 0 0      | 255 0 0
9     | 160 000 000 | 160 000 000 | 160 000 000 | 160 000 000 | 160 000 000 | 160 0 0     | 0 0 0       | 255 0 0
10    | 000 096 192 | 144 000 000 | 240 096 000 | 000 000 000 | 224 112 000 | 0 0 0       | 36 0 255    | 255 255 255
11    | 032 160 192 | 032 160 192 | 032 160 192 | 032 160 192 | 032 160 192 | 32 160 192  | 0 0 0       | 255 255 185
12    | 144 000 000 | 000 096 096 | 096 096 096 | 000 000 000 | 080 112 096 | 0 0 0       | 36 0 255    | 87 0 236
13    | 224 160 000 | 224 160 000 | 224 160 000 | 224 160 000 | 224 160 000 | 32 0 192    | 32 0 192    | 255 0 0
14    | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 87 0 236
15    | 000 000 000 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 255 | 36 0 0      | 255 255 255
16    | 240 176 000 | 112 128 128 | 240 144 000 | 000 000 000 | 176 128 096 | 255 36 0    | 72 182 255  | 87 0 236
17    | 192 096 000 | 096 096 096 | 240 096 000 | 000 000 000 | 096 064 000 | 0 0 171     | 0 0 64      | 253 241 200
18    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 0 0 0       | 0 36 255    | 87 0 236
19    | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 255 255 255
20    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 85  | 255 218 85  | 0 0 0
21    | 144 144 144 | 144 144 144 | 240 144 000 | 000 000 000 | 208 160 128 | 64 192 192  | 0 0 0       | 255 255 255
22    | 096 096 096 | 096 096 096 | 192 080 000 | 000 000 000 | 144 112 080 | 0 0 0       | 255 145 0   | 255 255 255
23    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 85  | 36 0 0      | 87 0 236
24    | 000 000 000 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 0 0 0       | 0 0 0       | 255 255 255
25    | 240 176 000 | 112 128 128 | 240 096 000 | 000 000 000 | 176 128 096 | 192 128 0   | 192 128 0   | 255 255 255
26    | 192 096 000 | 000 096 096 | 192 048 000 | 000 000 000 | 192 048 000 | 0 0 128     | 0 0 0       | 0 0 255
27    | 000 000 000 | 000 000 000 | 096 000 000 | 000 000 000 | 096 064 000 | 255 0 0     | 0 0 0       | 255 0 171
28    | 240 192 000 | 112 128 128 | 240 144 000 | 000 000 000 | 144 112 080 | 0 0 171     | 36 0 0      | 255 255 255
29    | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 255 255 255
30    | 240 240 192 | 224 224 224 | 240 240 144 | 240 240 240 | 240 208 176 | 255 255 171 | 255 218 85  | 109 109 255
31    | 000 000 000 | 240 240 240 | 240 240 240 | 240 240 240 | 000 000 000 | 224 224 192 | 36 0 0      | 255 255 255
32    | 240 240 096 | 112 128 128 | 240 144 000 | 000 000 000 | 208 160 128 | 0 0 128     | 218 145 0   | 87 0 236
33    | 128 000 000 | 000 096 096 | 240 096 000 | 000 000 000 | 176 128 096 | 0 32 128    | 0 0 0       | 0 0 255
34    | 192 192 192 | 000 000 000 | 144 048 000 | 000 000 000 | 096 064 000 | 192 0 0     | 36 0 0      | 0 0 197
35    | 000 000 000 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 224 224 192 | 255 255 255 | 36 0 0
36    | 240 176 000 | 080 096 096 | 240 096 000 | 000 000 000 | 176 128 096 | 0 0 192     | 0 0 192     | 255 255 255
37    | 240 176 000 | 112 128 128 | 240 144 000 | 000 000 000 | 176 128 096 | 0 32 128    | 0 32 128    | 0 100 255
38    | 240 240 240 | 192 192 192 | 240 144 000 | 240 240 240 | 208 160 128 | 64 192 192  | 218 255 255 | 255 202 0
39    | 240 176 000 | 000 000 000 | 192 048 000 | 000 000 000 | 128 080 048 | 0 0 128     | 0 36 0      | 218 0 85
40    | 240 208 000 | 224 224 224 | 240 240 144 | 000 000 000 | 240 208 176 | 224 224 192 | 36 255 0    | 0 0 255
41    | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 0 0 0       | 36 36 255   | 0 0 0
42    | 240 240 144 | 192 192 192 | 240 192 096 | 240 240 240 | 240 208 176 | 224 224 192 | 255 255 171 | 109 109 255
43    | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 064 064 064 | 0 32 128    | 36 36 255   | 255 0 0
44    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 192 0 0     | 182 182 85  | 109 109 255
45    | 240 208 000 | 192 192 192 | 240 192 096 | 240 240 240 | 240 208 176 | 0 160 192   | 255 255 255 | 0 0 255
46    | 128 224 128 | 128 208 208 | 000 192 192 | 192 192 192 | 208 160 128 | 0 0 192     | 0 0 192     | 255 0 0
47    | 240 000 000 | 240 048 000 | 240 144 000 | 192 192 192 | 192 048 000 | 224 128 0   | 224 128 0   | 255 0 0
48    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 224 224 192 | 255 255 255 | 255 0 0
49    | 192 192 192 | 144 144 144 | 000 192 192 | 144 144 144 | 176 128 096 | 224 224 192 | 255 255 255 | 255 0 0
50    | 240 000 000 | 240 096 000 | 240 096 000 | 240 240 240 | 192 048 000 | 0 192 192   | 0 192 192   | 255 0 0
51    | 000 000 000 | 000 000 000 | 096 000 000 | 096 096 096 | 000 000 000 | 0 0 0       | 0 0 0       | 255 0 0
52    | 128 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 128 000 000 | 0 0 0       | 0 0 0       | 255 0 0
53    | 192 144 000 | 144 000 000 | 192 048 000 | 000 000 000 | 160 112 048 | 0 32 192    | 0 32 192    | 255 255 255
54    | 176 000 000 | 000 096 096 | 000 096 096 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 87 0 236
55    | 192 096 000 | 080 096 080 | 192 048 000 | 000 000 000 | 144 112 080 | 0 32 128    | 0 32 128    | 255 255 255
56    | 000 000 000 | 000 096 096 | 000 000 000 | 000 000 000 | 192 048 000 | 0 0 0       | 0 0 0       | 255 255 204
57    | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 240 240 240 | 255 255 85  | 255 218 85  | 255 255 255
58    | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 87 0 236
59    | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 000 000 000 | 0 0 0       | 0 0 0       | 255 0 0
)";

// Cells are reached by position, so every row must hold at least this many cells after its label.
constexpr std::size_t kSchemeCount = 8;
// Data rows start at rows[kHeaderRows].
constexpr int kHeaderRows = 3;  // name, model, CRC

// Strips leading and trailing spaces only, so tabs stay. For "  ab " the first non-space is at 2
// and the last at 3, giving the two characters "ab". Empty or all-space input gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The non-empty pieces between separators, without their surrounding spaces.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // Each pass cuts off one piece up to the next separator. When no separator is left, find
    // returns npos and the min turns it into the whole remaining text.
    while (!text.empty()) {
        const auto end = std::min(text.find(separator), text.size());
        // Blank pieces are skipped, so the blank first line of kSchemeTable, doubled separators
        // and a trailing separator add nothing. An empty table cell would therefore shift every
        // later cell of its row one column left.
        if (const auto piece = Trimmed(text.substr(0, end)); !piece.empty())
            pieces.push_back(piece);
        // Removes the piece and its separator, and the min keeps the last pass from removing past
        // the end. For "a|b": end 1, piece "a", remove 2; then end 1 equals the size, piece "b",
        // remove 1, and the loop stops.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// Six header lines, matching kBuiltinFirstDataLine. Only the name line and the CRC line differ
// between schemes.
SchemeText HeaderLines(std::string_view name, std::string_view crc)
{
    return {
        std::string(kSchemeKeyword) + " " + std::string(name),
        "ID      5",
        "Version 1.1",
        "Length  960",
        "CRC     " + std::string(crc),
        std::string(kDataLine),
    };
}

// Reads a row label as a decimal entry number. from_chars leaves entry unchanged when the label
// does not start with a digit, so such a label yields 0.
EntryIndex EntryOfLabel(std::string_view label)
{
    EntryIndex entry = 0;
    std::from_chars(label.data(), label.data() + label.size(), entry);
    return entry;
}

// Appends the opacity field to the colour numbers as written: " 000" for kOpacity000Entry and "
// 100" for every other entry. Tin's row 44 becomes "240 240 240 000" and row 7 "064 064 064 100".
// M55 columns keep their zero padding and S55 columns stay unpadded.
std::string DataLine(std::string_view numbers, EntryIndex entry)
{
    return std::string(numbers) + (entry == kOpacity000Entry ? " 000" : " 100");
}

// The eight texts, built once; the schemes refer to the texts, so the two live together.
class BuiltinTable {
public:
    // Requires at least three header rows and a cell for every scheme in each row, since rows and
    // cells are indexed directly.
    BuiltinTable()
    {
        std::vector<std::vector<std::string_view>> rows;
        // Each non-blank table line becomes one row, in table order.
        for (const std::string_view line : Split(kSchemeTable, '\n'))
            rows.push_back(Split(line, '|'));
        const auto& names = rows[0];
        const auto& models = rows[1];
        const auto& crcs = rows[2];

        schemes_.reserve(kSchemeCount);
        for (std::size_t scheme = 0; scheme < kSchemeCount; ++scheme) {
            // Scheme 4 (bronze), for example, reads column 5 of every row.
            const std::size_t column = scheme + 1;  // after the label column
            SchemeText& text = texts_[scheme];
            text = HeaderLines(names[column], crcs[column]);
            // Grows the text to kBuiltinFirstDataLine + kEntryCount lines (66) so each data row
            // can be placed by its label. A line that no row's label names stays an empty string.
            text.resize(kBuiltinFirstDataLine + kEntryCount);
            for (const auto& row : std::span(rows).subspan(kHeaderRows)) {
                // The label, not the row's position, picks the line, so rows may come in any order
                // and a repeated label overwrites the earlier line. Labels must be below
                // kEntryCount to land inside the text. Bronze row 44 goes to text[50] as "240 240
                // 240 000".
                const EntryIndex entry = EntryOfLabel(row[0]);
                text[kBuiltinFirstDataLine + entry] = DataLine(row[column], entry);
            }
            // The scheme refers to texts_[scheme], so a BuiltinTable must stay where it was built;
            // the static in BuiltinSchemes never moves.
            schemes_.push_back({names[column], models[column], text});
        }
    }

    std::span<const BuiltinScheme> Schemes() const { return schemes_; }

private:
    // Owns the lines each BuiltinScheme::text refers to.
    std::array<SchemeText, kSchemeCount> texts_;
    std::vector<BuiltinScheme> schemes_;
};

}  // namespace

// C++ runs a function-local static's initialisation once, even if the first calls happen at the
// same time, so every call returns a view of the same eight schemes.
std::span<const BuiltinScheme> BuiltinSchemes()
{
    static const BuiltinTable table;
    return table.Schemes();
}

// Linear, case-sensitive search in menu order, so "Bronze" does not find "bronze". The result
// refers into the static table and is the same object as the matching element of BuiltinSchemes().
const BuiltinScheme& FindBuiltinScheme(std::string_view name)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes())
        if (scheme.name == name)
            return scheme;
    throw std::out_of_range("no built-in scheme " + std::string(name));
}
