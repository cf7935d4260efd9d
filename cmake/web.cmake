# cmake/web.cmake - the browser's build (emcmake cmake, MESHVIEW_WEB): the
# program for a web page (meshview.js and meshview.wasm, its files kept in
# the browser's IndexedDB) and the same program for Node.js with the real
# file system (meshview-node.js, for the equivalence tests beside the native
# build), then the site: the page, the program and the console font.
# Both yield to the event loop where the program waits (ASYNCIFY).
set(WEB_EXPORTS "['_main','_meshview_screen_text','_meshview_key','_meshview_mouse','_malloc','_free']")
set(WEB_COMMON_LINK
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1048576
  "-sEXPORTED_FUNCTIONS=${WEB_EXPORTS}"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8','FS']")

add_executable(meshview src/app/meshview_main.cpp)
target_link_libraries(meshview PRIVATE meshview_app)
target_compile_options(meshview PRIVATE ${MESHVIEW_STRICT_WARNINGS})
target_link_options(meshview PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=web -lidbfs.js -sEXIT_RUNTIME=1)

add_executable(meshview-node src/app/meshview_main.cpp)
target_link_libraries(meshview-node PRIVATE meshview_app)
target_link_options(meshview-node PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1
  -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
  --js-library ${CMAKE_SOURCE_DIR}/web/node_file_sync.js)

# The site: static files only, servable by any web server. The font is
# Debian's VGA console font (console-setup-linux), unpacked.
set(WEB_FONT /usr/share/consolefonts/Uni2-VGA16.psf.gz CACHE FILEPATH "The 8x16 console font the page draws the text screen with")
set(SITE ${CMAKE_BINARY_DIR}/site)
add_custom_command(OUTPUT ${SITE}/meshview-font.psf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
  COMMAND sh -c "gzip -dc '${WEB_FONT}' > '${SITE}/meshview-font.psf'"
  DEPENDS ${WEB_FONT} VERBATIM)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
          $<TARGET_FILE_DIR:meshview>/meshview.js $<TARGET_FILE_DIR:meshview>/meshview.wasm ${SITE}
  DEPENDS meshview ${SITE}/meshview-font.psf ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js)
