cmake_minimum_required(VERSION 3.25)

# Configures the project on a machine where no library can be found, and checks that the error names the Debian
# package of each, and only packages that packages.txt lists, which scripts/install-packages can install.
#   cmake -DSOURCE=<project> -DSCRATCH=<folder> -DGENERATOR=<generator> -DPKG_CONFIG=<pkg-config> -P missing-packages.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/no-modules)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${SCRATCH}/no-modules PKG_CONFIG_PATH=
            ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH}/build -G ${GENERATOR} -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG}
            "-DCMAKE_IGNORE_PREFIX_PATH=/usr;/"
    RESULT_VARIABLE result
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${SCRATCH})

if(result EQUAL 0)
    message(FATAL_ERROR "The project was configured without its libraries")
endif()
string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
if(NOT errors MATCHES "Missing Debian packages: ([^I]*) Install them")
    message(FATAL_ERROR "No list of missing packages in:\n${errors}")
endif()
string(REPLACE " " ";" named "${CMAKE_MATCH_1}")

file(STRINGS ${SOURCE}/packages.txt listed REGEX "^[^#]")
foreach(package IN LISTS named)
    if(NOT package IN_LIST listed)
        message(FATAL_ERROR "${package} is named, but packages.txt does not list it")
    endif()
endforeach()

# Everything that the search above can hide: what pkg-config finds, and what lies under /usr. Java finds itself.
set(hidden
    libfmt-dev libglm-dev libpugixml-dev libcli11-dev libgmock-dev libbenchmark-dev libtinygltf-dev rapidjson-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libpng-dev
    librsvg2-dev libpango1.0-dev libfontconfig-dev libharfbuzz-dev libjpeg-dev libsndfile1-dev libfluidsynth-dev
    libmp3lame-dev)
foreach(package IN LISTS hidden)
    if(NOT package IN_LIST named)
        message(FATAL_ERROR "${package} is missing but not named; the error names: ${named}")
    endif()
endforeach()
