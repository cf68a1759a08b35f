# The page's folder: the game's .js and .wasm with the page, its service worker, manifest, icons and
# screenshots and the connectivity probe, each beside its compressed copies, ready to be served as
# they are.
set(BLOCKTOE_PAGE_FOLDER ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the browser page is put together")
# The screenshots are the gallery's (scripts/gallery --screenshots); launchers and stores show them,
# the page never loads them.
set(PAGE_FILES manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png probe.txt
  store-narrow-menu.png store-narrow-arena.png store-wide-menu.png)
# Written by finish_page.mjs from their sources once everything else is in the folder.
set(PAGE_TEMPLATES index.html sw.js)
set_target_properties(blocktoe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BLOCKTOE_PAGE_FOLDER})
# No exceptions are caught by the game, the heap grows as a run needs, main() returns at once and
# the animation frames go on; the page calls the commands function, the test reads the file system.
target_link_options(blocktoe PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_blocktoe_command,_blocktoe_saved_arrived,_blocktoe_keep_saved -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
  -sINCOMING_MODULE_JS_API=arguments,instantiateWasm,print,printErr,locateFile,onAbort,preRun)
# Emscripten writes the script with its own names kept; shortened, with what never runs dropped, it
# is a fifth smaller over the network. The page and the tests reach into it by two names only.
find_program(BLOCKTOE_TERSER terser REQUIRED
             DOC "Script minifier (Debian package terser; scripts/setup installs it)")
add_custom_command(TARGET blocktoe POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${BLOCKTOE_TERSER}
          $<TARGET_FILE_DIR:blocktoe>/blocktoe.js --ecma 2020 --toplevel --compress passes=2
          --mangle reserved=[Module,GLctx] --output $<TARGET_FILE_DIR:blocktoe>/blocktoe.js.part
  COMMAND ${CMAKE_COMMAND} -E rename $<TARGET_FILE_DIR:blocktoe>/blocktoe.js.part
          $<TARGET_FILE_DIR:blocktoe>/blocktoe.js
  VERBATIM)
# Copied whenever one of them changes, not only when the game is linked again.
set(PAGE_OUTPUTS)
foreach(file ${PAGE_FILES})
  add_custom_command(OUTPUT ${BLOCKTOE_PAGE_FOLDER}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/app/page/${file}
            ${BLOCKTOE_PAGE_FOLDER}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/page/${file}
    VERBATIM)
  list(APPEND PAGE_OUTPUTS ${BLOCKTOE_PAGE_FOLDER}/${file})
endforeach()
find_program(BLOCKTOE_NODE NAMES node nodejs REQUIRED)
set(PAGE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/app/page)
list(TRANSFORM PAGE_TEMPLATES PREPEND ${PAGE_SOURCE}/ OUTPUT_VARIABLE PAGE_TEMPLATE_SOURCES)
list(TRANSFORM PAGE_TEMPLATES PREPEND ${BLOCKTOE_PAGE_FOLDER}/ OUTPUT_VARIABLE PAGE_TEMPLATE_OUTPUTS)
add_custom_command(OUTPUT ${PAGE_TEMPLATE_OUTPUTS}
  COMMAND ${BLOCKTOE_NODE} ${PAGE_SOURCE}/finish_page.mjs ${PAGE_SOURCE} ${BLOCKTOE_PAGE_FOLDER}
  DEPENDS blocktoe $<TARGET_FILE:blocktoe> ${PAGE_OUTPUTS} ${PAGE_TEMPLATE_SOURCES}
          ${PAGE_SOURCE}/finish_page.mjs
  VERBATIM)
add_custom_target(blocktoe_page ALL DEPENDS ${PAGE_OUTPUTS} ${PAGE_TEMPLATE_OUTPUTS})
