# Writes INPUT as a C++ byte array named SYMBOL (kNameData, its size as kNameSize) to OUTPUT;
# run at build time with cmake -P, so nothing beyond CMake itself is needed.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" chars)
math(EXPR bytes "${chars} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" body "${body}")
string(REGEX REPLACE "Data$" "Size" size_symbol "${SYMBOL}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include <cstddef>\n\n"
     "namespace bt {\nextern const unsigned char ${SYMBOL}[];\nextern const std::size_t ${size_symbol};\n"
     "const unsigned char ${SYMBOL}[] = {\n${body}\n};\n"
     "const std::size_t ${size_symbol} = ${bytes};\n}  // namespace bt\n")
