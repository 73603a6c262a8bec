#include "richtext/markup/table_layout.h"

#include "richtext/markup/numbers.h"

#include <numeric>

namespace zorui::markup {
namespace {

// These bound the memory and the time that a few characters of markup can ask for.
constexpr int kMaxColumnSpan = 1000;
constexpr int kMaxColumns = 10'000;

std::size_t FindRowEnd(Tokens tokens, std::size_t row) {
    return FindTag(tokens, row + 1, Tag::kRow, true);
}

std::size_t FindCellEnd(Tokens tokens, std::size_t cell) {
    return FindTag(tokens, cell + 1, Tag::kCell, true);
}

int ReadSpan(const Token& cell, std::wstring_view attribute, int limit) {
    int span = 1;
    for (const auto& [name, value] : cell.attributes) {
        if (name == attribute) {
            span = std::clamp(ReadDecimal(value), 1, limit);
        }
    }
    return span;
}

Row ReadRow(Tokens tokens) {
    Row row{&tokens.front(), {}};
    for (std::size_t start = FindTag(tokens, 1, Tag::kCell); start < tokens.size();) {
        const std::size_t end = FindCellEnd(tokens, start);
        Cell& cell = row.cells.emplace_back();
        cell.tokens = tokens.subspan(start, end - start);
        cell.columns.count = ReadSpan(tokens[start], L"colspan", kMaxColumnSpan);
        cell.rows.count = ReadSpan(tokens[start], L"rowspan", kMaxCoordinate);
        start = FindTag(tokens, end, Tag::kCell);
    }
    return row;
}

std::vector<Row> ReadRows(Tokens table) {
    std::vector<Row> rows;
    for (std::size_t start = FindTag(table, 1, Tag::kRow); start < table.size();) {
        const std::size_t end = FindRowEnd(table, start);
        rows.push_back(ReadRow(table.subspan(start, end - start)));
        start = FindTag(table, end, Tag::kRow);
    }
    return rows;
}

struct Dimensions {
    int columns = 0;
    int rows = 0;
};

/// Row spans do not count, so a cell that one pushes past the last column is dropped.
Dimensions GetTableDimensions(const std::vector<Row>& rows) {
    Dimensions dimensions{0, static_cast<int>(rows.size())};
    for (const Row& row : rows) {
        int columns = 0;
        for (const Cell& cell : row.cells) {
            columns = std::min(columns + cell.columns.count, kMaxColumns);
        }
        dimensions.columns = std::max(dimensions.columns, columns);
    }
    return dimensions;
}

/// `firstFreeRow` says for each column where the cells placed so far end.
void PlaceRow(Row& row, int rowIndex, Dimensions grid, std::vector<int>& firstFreeRow) {
    int column = 0;
    for (auto cell = row.cells.begin(); cell != row.cells.end(); ++cell) {
        while (column < grid.columns && firstFreeRow[column] > rowIndex) {
            ++column;
        }
        if (column == grid.columns) {
            row.cells.erase(cell, row.cells.end());
            return;
        }
        cell->columns = {column, std::min(cell->columns.count, grid.columns - column)};
        cell->rows = {rowIndex, std::min(cell->rows.count, grid.rows - rowIndex)};
        for (; column < cell->columns.first + cell->columns.count; ++column) {
            firstFreeRow[column] = std::max(firstFreeRow[column], rowIndex + cell->rows.count);
        }
    }
}

struct Demand {
    TrackRange range;
    int size;
};

enum class Remainder { kToFirst, kToLast };

/// Grows the tracks evenly until each demand is met, the narrow ones first.
void MeetDemands(std::vector<int>& sizes, std::vector<Demand> demands, Remainder remainder) {
    std::ranges::stable_sort(demands, {}, [](const Demand& demand) { return demand.range.count; });
    for (const auto& [range, size] : demands) {
        const auto covered = std::span{sizes}.subspan(range.first, range.count);
        const int missing = size - Saturate(std::accumulate(covered.begin(), covered.end(), std::int64_t{0}));
        if (missing <= 0) {
            continue;
        }
        for (int& track : covered) {
            track += missing / range.count;
        }
        (remainder == Remainder::kToFirst ? covered.front() : covered.back()) += missing % range.count;
    }
}

} // namespace

TableLayout PlaceCells(Tokens table) {
    TableLayout layout;
    layout.rows = ReadRows(table);
    const Dimensions grid = GetTableDimensions(layout.rows);
    layout.columnWidths.resize(grid.columns);
    layout.fixedColumns.resize(grid.columns);
    layout.rowHeights.resize(grid.rows);

    std::vector<int> firstFreeRow(grid.columns);
    for (int row = 0; row < grid.rows; ++row) {
        PlaceRow(layout.rows[row], row, grid, firstFreeRow);
    }
    return layout;
}

void SizeTracks(TableLayout& layout) {
    std::vector<Demand> widths;
    std::vector<Demand> heights;
    for (const Row& row : layout.rows) {
        for (const Cell& cell : row.cells) {
            widths.push_back({cell.columns, cell.size.cx});
            heights.push_back({cell.rows, cell.size.cy});
            if (cell.fixed) {
                std::fill_n(layout.fixedColumns.begin() + cell.columns.first, cell.columns.count, true);
            }
        }
    }
    MeetDemands(layout.columnWidths, std::move(widths), Remainder::kToLast);
    MeetDemands(layout.rowHeights, std::move(heights), Remainder::kToFirst);
}

std::vector<int> StretchedColumns(const TableLayout& layout, int spare) {
    std::vector<int> widths = layout.columnWidths;
    auto takers = static_cast<int>(std::count(layout.fixedColumns.begin(), layout.fixedColumns.end(), false));
    for (std::size_t column = 0; column < widths.size() && spare > 0; ++column) {
        if (!layout.fixedColumns[column]) {
            const int share = spare / takers--;
            widths[column] += share;
            spare -= share;
        }
    }
    return widths;
}

// Neighbouring cells are a pixel further apart than the spacing: a border is drawn on its cell's far edges.
Tracks::Tracks(const std::vector<int>& sizes, int cellSpacing) : m_gap(cellSpacing + 1), m_starts{cellSpacing} {
    for (const int size : sizes) {
        m_starts.push_back(Saturate(m_starts.back() + size + m_gap));
    }
    m_total = m_starts.back() - (sizes.empty() ? 0 : 1);
}

} // namespace zorui::markup
