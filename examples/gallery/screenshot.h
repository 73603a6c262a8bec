#pragma once

#include <zorui/export.h>

#include <string>

namespace gallery {

/// Saves a part of the screen as a PNG file.
bool SaveScreenshot(const RECT& area, const std::wstring& path);

} // namespace gallery
