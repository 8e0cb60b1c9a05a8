# The page's build, taken by the top CMakeLists.txt under Emscripten (the "web" preset): the core and the
# host layer from their own folders, the core's tests run under Node.js, and the browser host in web/.

# Emscripten's optimizer runs Node.js with Debian's acorn module, which a Node.js from elsewhere does not
# find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

foreach(folder ${BRELKO_CORE_FOLDERS})
    add_subdirectory(${folder})
endforeach()
add_subdirectory(host)
enable_testing()
add_subdirectory(web)

# GoogleTest from Debian's sources, built for the page's machine.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The core's tests run under Node.js on the real file system with the caller's environment, each in one
# file: Node.js 20 cannot fetch a separate .wasm by its path.
string(APPEND CMAKE_EXE_LINKER_FLAGS
       " -sNODERAWFS=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1"
       " --pre-js ${CMAKE_SOURCE_DIR}/web/node_environment.js")
add_subdirectory(tests)
