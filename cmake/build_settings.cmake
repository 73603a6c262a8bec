# What every target of the project is built with.

option(ZORUI_CHECKED "Trap on undefined behaviour and on misuse of the standard library" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options(-Wall -Wextra -Wshadow -Werror $<$<COMPILE_LANGUAGE:CXX>:-fno-keep-inline-dllexport>)

# Nothing that we ship needs the compiler's runtime DLLs.
add_link_options(-static $<$<CONFIG:Release>:-s>)

if(ZORUI_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

set(ZORUI_SYSTEM_HEADERS
    <windows.h> <commctrl.h> <algorithm> <array> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)

# Gives a target every source file in and below the calling folder.
function(zorui_add_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()
