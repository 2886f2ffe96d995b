if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 miscompiles coroutines; use `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: balance formulas must round the same way on every machine.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # lets ccache keep the header below
endif()

# Parsing the standard headers would otherwise be most of the build.
function(use_standard_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
        <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
