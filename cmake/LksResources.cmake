# lks_resource_table(TARGET NAME MANIFEST_CONTENT FILES... [DEPENDS targets...])
# Makes a static library TARGET that defines lks::host::packagedResources() over the given files.
# MANIFEST_CONTENT holds one "KEY<TAB>FILE" line per entry.
function(lks_resource_table target name manifest_content)
  cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(manifest ${out}/${name}.manifest)
  file(GENERATE OUTPUT ${manifest} CONTENT "${manifest_content}")
  add_custom_command(
    OUTPUT ${out}/${name}.gperf ${out}/${name}_table.cpp ${out}/${name}_blobs.S
    COMMAND lks-pack ${name} ${out} ${manifest}
    DEPENDS lks-pack ${manifest} ${ARG_FILES} ${ARG_DEPENDS}
    COMMENT "Packing resource table ${name}")
  add_custom_command(
    OUTPUT ${out}/${name}.hpp
    COMMAND ${GPERF} --output-file=${out}/${name}.hpp ${out}/${name}.gperf
    DEPENDS ${out}/${name}.gperf)
  set_source_files_properties(${out}/${name}_blobs.S PROPERTIES LANGUAGE ASM
    OBJECT_DEPENDS "${out}/${name}_table.cpp")
  add_library(${target} STATIC ${out}/${name}_table.cpp ${out}/${name}_blobs.S ${out}/${name}.hpp)
  target_include_directories(${target} PRIVATE ${out})
  target_link_libraries(${target} PUBLIC lks_host_core)
  # gperf's output uses the register keyword and old-style casts.
  target_compile_options(${target} PRIVATE -Wno-register -Wno-deprecated-register)
endfunction()

# Appends "KEY<TAB>FILE\n" for each file under DIR to VAR, keys prefixed by PREFIX.
function(lks_manifest_from_dir var dir prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
  set(content "${${var}}")
  foreach(f ${files})
    string(APPEND content "${prefix}${f}\t${dir}/${f}\n")
  endforeach()
  set(${var} "${content}" PARENT_SCOPE)
endfunction()
