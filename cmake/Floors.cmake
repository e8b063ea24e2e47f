# Sets OUT to the C++ sources below the given folders.
function(sources_below out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(<folder of src/> [ON <floor>...]) makes the static library of one folder: variant1/rules is variant1_rules.
#
# src/ itself is on no floor's include path. Each floor publishes a directory that holds nothing but a link to its own
# folder, so an include of anything that it does not stand ON fails to compile.
function(add_floor folder)
    cmake_parse_arguments(FLOOR "" "" ON ${ARGN})
    string(REPLACE / _ name ${folder})

    set(view ${PROJECT_BINARY_DIR}/floors/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)

    sources_below(sources ${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX) # A small variant may be nothing but headers.
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON})
    set_property(GLOBAL APPEND PROPERTY TESSMARK_FLOORS ${name})
endfunction()
