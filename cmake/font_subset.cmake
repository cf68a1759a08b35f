# What a font keeps where a build embeds only the glyphs the game writes (the page's, which is
# downloaded before it plays): the letters of English, Italian, Spanish, French, German and
# Portuguese (Latin-1, with œ, Œ and Ÿ), the quotes, dashes, bullet, ellipsis, euro and minus sign.
# A character outside them is drawn as "?", as any glyph a font lacks is.
set(BLOCKTOE_FONT_SUBSET_UNICODES
    "U+0020-007E,U+00A0-00FF,U+0152-0153,U+0178,U+2013-2014,U+2018-201E,U+2022,U+2026,U+2039-203A,U+20AC,U+2212")

# Writes OUTPUT: the font INPUT with only those glyphs, all of its kerning and every name (the
# copyright and licence among them). The hints go, which the glyph baker never reads, and so do
# the substitutions, which it never applies; the outlines' shared pieces are written out in full,
# which compresses better than the pieces and their calls.
function(blocktoe_font_subset input output)
  find_program(BLOCKTOE_PYFTSUBSET pyftsubset REQUIRED
               DOC "Font subsetter (Debian package fonttools; scripts/setup installs it)")
  get_filename_component(name ${input} NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${BLOCKTOE_PYFTSUBSET} ${input} --unicodes=${BLOCKTOE_FONT_SUBSET_UNICODES}
            --layout-features=* --drop-tables+=GSUB --name-IDs=* --name-languages=*
            --notdef-outline --no-hinting --desubroutinize --output-file=${output}
    DEPENDS ${input} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Keeping the glyphs of the game's languages of ${name}"
    VERBATIM)
endfunction()
