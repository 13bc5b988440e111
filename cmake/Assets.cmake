# The target `assets`: everything that the game reads at run time, gathered in assets/ beside the programs.

set(CARDHALL_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${CARDHALL_ASSETS}/fonts)
foreach(folder art config)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${CARDHALL_ASSETS}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE installed_fonts /usr/share/fonts/*.ttf /usr/share/fonts/*.otf)
set(fonts)
foreach(font lobster.otf LeagueSpartan-Bold.otf RobotoCondensed-Bold.ttf RobotoCondensed-Regular.ttf)
    set(matches ${installed_fonts})
    list(FILTER matches INCLUDE REGEX "/${font}$")
    if(NOT matches)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/setup.sh names its package.")
    endif()
    list(GET matches 0 source)
    add_custom_command(OUTPUT ${CARDHALL_ASSETS}/fonts/${font} DEPENDS ${source}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CARDHALL_ASSETS}/fonts/${font})
    list(APPEND fonts ${CARDHALL_ASSETS}/fonts/${font})
endforeach()

add_custom_target(assets ALL DEPENDS ${fonts})
