// The grid of a table: which cell lies where, and how large the columns and rows are. Needs no DC.
#pragma once

#include "richtext/markup/document.h"

namespace zorui::markup {

/// The columns or rows that a cell covers.
struct TrackRange {
    int first = 0;
    int count = 1;
};

struct Cell {
    /// From its `<td>` up to its `</td>`.
    Tokens tokens;
    TrackRange columns;
    TrackRange rows;
    int contentHeight = 0;
    /// What it needs, with its border and padding.
    SIZE size{};
    /// It has a `width`, so its columns take no share of spare room.
    bool fixed = false;
};

struct Row {
    const Token* tag = nullptr;
    std::vector<Cell> cells;
};

struct TableLayout {
    std::vector<Row> rows;
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    std::vector<bool> fixedColumns;
};

/// Finds the rows and cells of a table, whose first token is its `<table>`, and gives each cell its place.
TableLayout PlaceCells(Tokens table);

/// Derives the column widths and row heights from the sizes of the cells.
void SizeTracks(TableLayout& layout);

/// The column widths with `spare` pixels shared among the columns that are not fixed.
std::vector<int> StretchedColumns(const TableLayout& layout, int spare);

/// Positions along one axis, from the inside of the table's border.
class Tracks {
public:
    Tracks(const std::vector<int>& sizes, int cellSpacing);

    int Start(TrackRange range) const { return m_starts[range.first]; }
    int End(TrackRange range) const { return m_starts[range.first + range.count] - m_gap; }
    int Total() const { return m_total; }

private:
    int m_gap;
    std::vector<int> m_starts;
    int m_total;
};

} // namespace zorui::markup
