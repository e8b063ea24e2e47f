# Every library here comes from a package of packages.txt. What is missing is collected first and then named at once,
# by the Debian packages to install, so that one run of scripts/install-packages mends it.

set(missing_packages)

# find_package(NAME ...) of a library that the Debian package PACKAGE brings.
macro(require_package package name)
    find_package(${name} QUIET ${ARGN})
    if(NOT ${name}_FOUND)
        list(APPEND missing_packages ${package})
    endif()
endmacro()

# find_library(VARIABLE NAME) of a library that the Debian package PACKAGE brings.
macro(require_library package variable name)
    find_library(${variable} ${name})
    if(NOT ${variable})
        list(APPEND missing_packages ${package})
    endif()
endmacro()

# A header-only library that the Debian package PACKAGE brings.
macro(require_header package header)
    find_path(header_of_${package} ${header})
    if(NOT header_of_${package})
        list(APPEND missing_packages ${package})
    endif()
endmacro()

# The imported target PkgConfig::PREFIX of pkg-config modules, given as pairs of a module and its Debian package.
macro(require_modules prefix)
    set(modules_of_${prefix})
    set(pairs ${ARGN})
    set(all_there TRUE)
    while(pairs)
        list(POP_FRONT pairs module package)
        list(APPEND modules_of_${prefix} ${module})
        if(PKG_CONFIG_FOUND)
            execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --exists ${module} RESULT_VARIABLE absent)
        endif()
        if(NOT PKG_CONFIG_FOUND OR absent)
            list(APPEND missing_packages ${package})
            set(all_there FALSE)
        endif()
    endwhile()
    if(all_there)
        pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET ${modules_of_${prefix}})
    endif()
endmacro()

require_package(pkgconf PkgConfig)
find_package(Threads REQUIRED)
require_package(libfmt-dev fmt)
require_package(libglm-dev glm)
require_package(libpugixml-dev pugixml)
require_package(libcli11-dev CLI11)
# The test framework's own package description stops the run if the mocking half is missing, so that is looked for first.
require_header(libgmock-dev gmock/gmock.h)
if(header_of_libgmock-dev)
    require_package(libgtest-dev GTest)
endif()
require_package(libbenchmark-dev benchmark)
require_package(default-jdk-headless JNI COMPONENTS JVM)
require_library(libtinygltf-dev TINYGLTF_LIBRARY tinygltf)
require_header(rapidjson-dev rapidjson/document.h)
require_modules(Sdl sdl2 libsdl2-dev SDL2_image libsdl2-image-dev SDL2_ttf libsdl2-ttf-dev SDL2_mixer libsdl2-mixer-dev)
require_modules(Gles glesv2 libgles-dev)
require_modules(Png libpng libpng-dev)

# The Java side is tested outside the sanitizers, which want the process's signals and address space for themselves.
if(NOT CMAKE_BUILD_TYPE STREQUAL Sanitize)
    require_package(default-jdk-headless Java COMPONENTS Development)
endif()

# The asset builder's drawing, lettering and sound.
if(NOT TESSMARK_PREBUILT_ASSETS)
    require_modules(Drawing librsvg-2.0 librsvg2-dev pangocairo libpango1.0-dev fontconfig libfontconfig-dev
                    harfbuzz-subset libharfbuzz-dev libpng libpng-dev libjpeg libjpeg-dev)
    require_modules(Synthesis sndfile libsndfile1-dev fluidsynth libfluidsynth-dev)
    require_library(libmp3lame-dev LAME_LIBRARY mp3lame)
endif()

if(missing_packages)
    list(REMOVE_DUPLICATES missing_packages)
    list(JOIN missing_packages " " missing_packages)
    message(FATAL_ERROR "Missing Debian packages: ${missing_packages}\n"
                        "Install them with scripts/install-packages, which adds whatever packages.txt lists.")
endif()
