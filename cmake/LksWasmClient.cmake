# Builds the WebAssembly client with Debian's Emscripten in build/wasm, as a sub-build of this tree.
# LKS_CLIENT_DIR is where client.js and client.wasm land; the host's resource packing reads it.
include(ExternalProject)

set(LKS_WASM_BINARY_DIR ${CMAKE_BINARY_DIR}/wasm)
set(LKS_CLIENT_DIR ${LKS_WASM_BINARY_DIR}/bin)

if(LKS_BUILD_WASM)
  find_program(EMCMAKE emcmake REQUIRED)
  # Debian's emcc needs NODE_PATH to find its optimiser's modules.
  set(emenv ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  ExternalProject_Add(client_wasm
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${LKS_WASM_BINARY_DIR}
    CONFIGURE_COMMAND ${emenv} ${EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                      -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${emenv} ${CMAKE_COMMAND} --build <BINARY_DIR> --target client
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON
    BUILD_BYPRODUCTS ${LKS_CLIENT_DIR}/client.js ${LKS_CLIENT_DIR}/client.wasm)
  # The test and benchmark pages, in the same tree, after the client and only when asked for.
  set(pages scene_page scene_bench_page rovudaz_page creature_page creatures_bench_page world_bench_page)
  add_custom_target(client_wasm_pages ALL
    COMMAND ${emenv} ${CMAKE_COMMAND} --build ${LKS_WASM_BINARY_DIR} --target ${pages}
    USES_TERMINAL
    BYPRODUCTS ${LKS_CLIENT_DIR}/scene_page.js ${LKS_CLIENT_DIR}/scene_page.wasm ${LKS_CLIENT_DIR}/scene_bench_page.js
               ${LKS_CLIENT_DIR}/scene_bench_page.wasm ${LKS_CLIENT_DIR}/rovudaz_page.js
               ${LKS_CLIENT_DIR}/creature_page.js ${LKS_CLIENT_DIR}/creature_page.wasm
               ${LKS_CLIENT_DIR}/creatures_bench_page.js ${LKS_CLIENT_DIR}/creatures_bench_page.wasm
               ${LKS_CLIENT_DIR}/world_bench_page.js ${LKS_CLIENT_DIR}/world_bench_page.wasm)
  add_dependencies(client_wasm_pages client_wasm)
else()
  add_custom_target(client_wasm)
  add_custom_target(client_wasm_pages)
endif()
