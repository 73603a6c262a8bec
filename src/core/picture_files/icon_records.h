// The records of an icon's directory, in an icon file and in a module's group icon.
#pragma once

#include <zorui/export.h>

namespace zorui::files {

constexpr WORD kIconType = 1;

#pragma pack(push, 2)
/// Heads the directory of an icon file and of a group icon alike.
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
};

/// An icon file's entry points at its image by an offset in the file.
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    DWORD offset;
};

/// A group icon's entry names its image by a resource id: what the system's chooser of an image reads.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

} // namespace zorui::files
