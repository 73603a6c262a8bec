// Everything that ZorUI offers a C++ host.
#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/dialog_impl.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/handles.h>
#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message.h>
#include <zorui/toolkit/message_map.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/owner_draw.h>
#include <zorui/toolkit/pixel_buffer.h>
#include <zorui/toolkit/shell.h>
#include <zorui/toolkit/strings.h>
#include <zorui/toolkit/window.h>
#include <zorui/toolkit/window_impl.h>

#include <zorui/c_api.h>
#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/core/drawing/alpha_text_bitmap.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/core/drawing/effects.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/drawing/placement.h>
#include <zorui/core/drawing/shapes.h>
#include <zorui/core/drawing/stretch.h>
#include <zorui/core/drawing/text.h>
#include <zorui/toolkit/header_control.h>
#include <zorui/toolkit/list_view.h>
#include <zorui/toolkit/non_client.h>
#include <zorui/toolkit/tree_view.h>
