# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# The program finds its package relative to itself, in the build tree as in an installation.
set(VX_PACKAGE_DIR "${PROJECT_BINARY_DIR}/share/vantorix")

add_compile_definitions(QT_NO_KEYWORDS)
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
else()
    # GCC 12 raises these inside the standard library's own code when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()

find_program(VX_CCACHE ccache)
if(VX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${VX_CCACHE}")
endif()

find_program(VX_MOLD mold)
if(VX_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Linking vx_checks puts a target under the sanitizers when the preset asks for them.
add_library(vx_checks INTERFACE)
if(VX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(vx_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(vx_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(vx_checks INTERFACE ${sanitizers})
endif()
