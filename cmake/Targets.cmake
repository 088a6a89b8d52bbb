# The kinds of target that the project is made of. Each takes its sources from a folder, so a new file needs no entry.

# Makes a target that only carries a precompiled header for others to reuse.
function(vx_precompiled_header name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PRIVATE vx_checks Qt6::Gui)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(VX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <stdexcept> <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QFont> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QRectF>
    <QSet> <QString> <QStringList> <QTransform> <QUrl>)
vx_precompiled_header(vx_pch ${VX_COMMON_HEADERS})

# The screens all stand on these. Compiling them once takes a third off each of their files.
set(VX_VIEW_HEADERS ${VX_COMMON_HEADERS}
    <engine/base/Clock.h> <engine/base/Pool.h> <engine/display/Quad.h> <engine/display/Stage.h> <engine/display/Tween.h>
    <engine/layout/UIBaseSlider.h> <engine/layout/UIButton.h> <engine/layout/UIImage.h> <engine/layout/UITextInput.h>)
vx_precompiled_header(vx_view_pch ${VX_VIEW_HEADERS})

# vx_library(<name> <folder> [libraries...]): the sources below the folder, except a main.cpp.
function(vx_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC vx_checks Qt6::Gui ${ARGN})
    if(folder MATCHES "^(screens/|app$|support/)")
        target_precompile_headers(${name} REUSE_FROM vx_view_pch)
    else()
        target_precompile_headers(${name} REUSE_FROM vx_pch)
    endif()
endfunction()

# vx_module(<name> <folder> USES <libraries...> LIBRARIES <libraries...>): a library of the sources below the folder
# that the program loads when it needs it, from lib/vantorix beside the folder of programs. It takes only headers from
# the libraries that it USES, since the program that loads it has them already.
function(vx_module name folder)
    cmake_parse_arguments(arg "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PRIVATE vx_checks ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib/vantorix")
    foreach(used ${arg_USES})
        add_dependencies(${used} ${name})
    endforeach()
endfunction()

# vx_executable(<name> SOURCES <files...> LIBRARIES <libraries...>)
function(vx_executable name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE vx_checks ${arg_LIBRARIES})
    if(VX_SANITIZE)
        target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
    endif()
endfunction()
