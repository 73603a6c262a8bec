#include <zorui/core/pointer_array.h>

template class CZORUIArrayBase<void*, 16>;
