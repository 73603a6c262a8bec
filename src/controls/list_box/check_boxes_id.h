#pragma once

#define IDB_CHECK_BOXES 100
