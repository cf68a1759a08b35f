# Each layer's headers are seen through an include root of its own: a folder in the build tree
# (include-roots/NAME) holding links to just that layer's headers, at the paths the code includes
# them by, so "engine/core/engine.h" reads the same everywhere it is allowed. A target gets its own
# layer's root and, through what it links, the roots of the layers below it, and nothing else: a
# game file that includes a renderer's or a platform's header does not compile, where with the
# source folder as everyone's root it would have, and only the link would have said so, if at all.
#
#   root      headers                                  target              seen by
#   engine    engine/** but platform, render, openal   blocktoe_engine     everything
#   platform  engine/platform/*.h, headless/           blocktoe_platform   app, sdl, web
#   render    engine/render/                           blocktoe_render     sdl, web, app
#   openal    engine/services/openal/                  blocktoe_openal     sdl, web (privately)
#   sdl, web  engine/platform/sdl/, engine/platform/web/  their backends   app
#   game      game/**                                  blocktoe_game       app
#   app       app/**                                   blocktoe_app        the executables
#
# Tests and benchmarks link the app (and OpenAL) and see every root, plus their own folder.
#
# blocktoe_include_root(TARGET ROOT PATTERN... [EXCLUDE REGEX...]): links every header under src
# that a PATTERN matches (globs relative to src, recursive), but those an EXCLUDE regex matches,
# into the root ROOT, which TARGET then offers to its users.
function(blocktoe_include_root target root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  set(folder ${CMAKE_BINARY_DIR}/include-roots/${root})
  # Built afresh at every configure, so a header removed or moved leaves no stale link behind;
  # a link's time is its file's, so nothing rebuilds for that.
  file(REMOVE_RECURSE ${folder})
  set(headers)
  foreach(pattern IN LISTS arg_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
         ${PROJECT_SOURCE_DIR}/src/${pattern})
    list(APPEND headers ${found})
  endforeach()
  foreach(regex IN LISTS arg_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "${regex}")
  endforeach()
  foreach(header IN LISTS headers)
    get_filename_component(dir ${folder}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
