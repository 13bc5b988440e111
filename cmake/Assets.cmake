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

# The manifest, against which the game checks its assets at launch.
file(GLOB_RECURSE manifest CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*.svg
     ${PROJECT_SOURCE_DIR}/assets/*.json)
list(TRANSFORM fonts REPLACE ".*/fonts/" "fonts/")
list(APPEND manifest ${fonts})

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/config/audio.json)
file(READ assets/config/audio.json audio)
string(JSON sounds LENGTH ${audio} items)
math(EXPR last_sound "${sounds} - 1")
foreach(index RANGE ${last_sound})
    string(JSON sound GET ${audio} items ${index} name)
    list(APPEND manifest audio/${sound}.wav)
endforeach()

list(JOIN manifest "\n" manifest)
file(WRITE ${CARDHALL_ASSETS}/manifest.txt "${manifest}\n")
