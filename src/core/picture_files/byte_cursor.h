// Reading the values of a file's bytes without ever reading past their end.
#pragma once

#include <zorui/export.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace zorui::files {

using Bytes = std::span<const BYTE>;

/// The bytes [offset, offset + size) when all of them lie inside. Sizes are 64-bit, so no sum wraps.
inline std::optional<Bytes> Slice(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        return std::nullopt;
    }
    return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

/// A record stored at `offset`, little-endian like the processor.
template <class Record>
std::optional<Record> ReadAt(Bytes bytes, std::uint64_t offset) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const std::optional<Bytes> part = Slice(bytes, offset, sizeof(Record));
    if (!part) {
        return std::nullopt;
    }
    Record record;
    std::memcpy(&record, part->data(), sizeof record);
    return record;
}

/// Reads front to back. A read past the end gives zero or nothing and leaves the cursor failed for good.
class ByteCursor {
public:
    explicit ByteCursor(Bytes bytes, std::size_t position = 0) : m_bytes(bytes), m_position(position) {
        m_failed = position > bytes.size();
    }

    bool Failed() const { return m_failed; }
    std::size_t Position() const { return m_position; }
    bool AtEnd() const { return m_failed || m_position == m_bytes.size(); }

    BYTE Byte() {
        const Bytes one = Take(1);
        return one.empty() ? BYTE{0} : one[0];
    }
    BYTE Peek() const { return AtEnd() ? BYTE{0} : m_bytes[m_position]; }

    std::uint16_t LittleWord() {
        const BYTE low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }
    std::uint16_t BigWord() {
        const BYTE high = Byte();
        return static_cast<std::uint16_t>(high << 8 | Byte());
    }
    std::uint32_t BigDword() {
        const std::uint32_t high = BigWord();
        return high << 16 | BigWord();
    }

    /// The next `size` bytes; an empty span, when they are not all there.
    Bytes Take(std::uint64_t size) {
        const std::optional<Bytes> part = m_failed ? std::nullopt : Slice(m_bytes, m_position, size);
        if (!part) {
            m_failed = true;
            m_position = m_bytes.size();
            return {};
        }
        m_position += part->size();
        return *part;
    }

    void Skip(std::uint64_t size) { Take(size); }

    /// Back to a position that was read before.
    void MoveTo(std::size_t position) {
        if (!m_failed && position <= m_position) {
            m_position = position;
        }
    }

private:
    Bytes m_bytes;
    std::size_t m_position;
    bool m_failed = false;
};

} // namespace zorui::files
