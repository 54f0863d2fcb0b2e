# Settings shared by the native and the WebAssembly builds.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_library(lks_warnings INTERFACE)
target_compile_options(lks_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

if(EMSCRIPTEN)
  # Errors are exceptions that the dispatcher catches; Emscripten turns catching off unless asked.
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
  # Header-only libraries from Debian are visible to the WebAssembly build through a folder that holds
  # links to just those headers, never through /usr/include as a whole.
  set(LKS_WASM_HEADERS ${CMAKE_BINARY_DIR}/header-only)
  file(MAKE_DIRECTORY ${LKS_WASM_HEADERS})
  foreach(dir nlohmann glm boost fmt)
    if(EXISTS /usr/include/${dir} AND NOT EXISTS ${LKS_WASM_HEADERS}/${dir})
      file(CREATE_LINK /usr/include/${dir} ${LKS_WASM_HEADERS}/${dir} SYMBOLIC)
    endif()
  endforeach()
  add_library(lks_header_only INTERFACE)
  target_include_directories(lks_header_only SYSTEM INTERFACE ${LKS_WASM_HEADERS})
  target_compile_definitions(lks_header_only INTERFACE FMT_HEADER_ONLY)
else()
  add_library(lks_header_only INTERFACE)
  target_compile_definitions(lks_header_only INTERFACE FMT_HEADER_ONLY)
endif()
