# Writes every FOLDER/*.glsl to OUTPUT as a C++ header: a constexpr table of each file's name
# (without ".glsl") and its text. Comments are taken out, as the GL has no use for them, but not
# their lines, so a compiler's line numbers still count as the file does. Run at build time with
# cmake -P.
file(GLOB inputs ${FOLDER}/*.glsl)
list(SORT inputs)
set(rows "")
foreach(input IN LISTS inputs)
  get_filename_component(name ${input} NAME_WE)
  file(READ ${input} text)
  string(REGEX REPLACE "[ ]*//[^\n]*" "" text "${text}")
  string(FIND "${text}" ")glsl\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${input} holds the text that ends its literal: )glsl\"")
  endif()
  string(APPEND rows "    {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()
file(WRITE ${OUTPUT} "// Generated from ${FOLDER}/*.glsl; do not edit.\n#pragma once\n"
     "#include <string_view>\n\nnamespace bt::shaders {\n\n"
     "struct ShaderFile {\n  std::string_view name, text;\n};\n\n"
     "inline constexpr ShaderFile kShaderFiles[] = {\n${rows}};\n\n}  // namespace bt::shaders\n")
